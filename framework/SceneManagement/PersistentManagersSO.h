#pragma once
#include "framework/SceneManagement/GameSceneSO.h"

// The scene of the managers that stay for the whole run.
class PersistentManagersSO : public GameSceneSO {
public:
    ENGINE_TYPE_NAME("PersistentManagersSO")
};
