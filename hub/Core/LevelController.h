#pragma once
#include "framework/Manager/Singleton.h"

// The contract of every mini-game: one controller per mini-game scene, driven by
// the scene's GameController through these operations.
class LevelController : public Singleton<LevelController> {
public:
    ENGINE_TYPE_NAME("LevelController")

    // The scene was loaded anew and the game state became Lobby.
    virtual void OnGameLoad() {}
    // A revive returned the state to Playing after a loss.
    virtual void OnGameRevive() {}
    // The scene was reloaded (replay, next level) and the state became Lobby.
    virtual void OnGameReload() {}
    virtual void OnGameStart() = 0;
    virtual void OnGameWin() = 0;
    virtual void OnGameLose() = 0;
    // The game is leaving the scene, before the next scene is requested.
    virtual void OnGameQuit() = 0;
};
