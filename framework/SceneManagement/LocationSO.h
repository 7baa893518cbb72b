#pragma once
#include <string>

#include "framework/SceneManagement/GameSceneSO.h"

// A scene of a place, with a display name.
class LocationSO : public GameSceneSO {
public:
    ENGINE_TYPE_NAME("LocationSO")
    std::string Name;
};
