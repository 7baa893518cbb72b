#pragma once
#include "framework/SceneManagement/GameSceneSO.h"

// A menu scene.
class MenuSO : public GameSceneSO {
public:
    ENGINE_TYPE_NAME("MenuSO")
};
