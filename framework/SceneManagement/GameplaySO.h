#pragma once
#include "framework/SceneManagement/GameSceneSO.h"

// A playable scene (the hub, a mini-game).
class GameplaySO : public GameSceneSO {
public:
    ENGINE_TYPE_NAME("GameplaySO")
};
