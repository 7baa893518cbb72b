/*
 * Declares the controller that joins the game framework's callbacks to the bottles, the clock and
 * the bar. The scene builder fills in the public references, and the code tests each one before
 * use, so a missing piece skips its step. Longer sequences are coroutines, and the two that can be
 * requested again while pending keep a handle.
 */
#pragma once
#include <memory>

#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "games/puzzle/Shared/Countdown.h"
#include "games/puzzle/WaterSort/LevelOrderSO.h"
#include "games/puzzle/WaterSort/LevelSpawner.h"
#include "games/puzzle/WaterSort/Player.h"
#include "hub/Hud/UITimeLevel.h"
#include "hub/Core/LevelController.h"

namespace MiniGames::WaterSort {

// The water-sort play: builds the level of the stored progress, counts its
// time, takes a heart on a time-out (and replays the level), and chains won
// levels through the level-complete popup.
class WaterSortController : public LevelController {
public:
    ENGINE_TYPE_NAME("MiniGames.WaterSort.WaterSortController")
    static constexpr const char* KEY = "WaterSort";

    struct DataSave {
        // Index passed to GetLevel; each win adds one.
        int curLevel = 0;
    };

    // Seconds; ReloadLevel replaces the 30 with the time of the level.
    float maxTime = 30.0f;
    engine::Ref<Player> player;
    engine::Ref<LevelOrderSO> levelOrder;
    engine::Ref<LevelSpawner> levelSpawner;
    engine::Ref<UITimeLevel> uiTimeLevel;
    engine::Ref<engine::AudioSource> audioSrc;
    std::shared_ptr<engine::AudioClip> clipTimeOut;
    engine::Ref<VoidEventChannelSO> onGameComplete;
    int maxHeart = 2;
    // Filled from maxHeart in Start and lowered by IE_HeartLoss, never below 0.
    int curHeart = 0;
    DataSave Data;

    void NextLevel();
    void CheckWin();
    void ReloadLevel();
    const Countdown& Timer() const { return _countdown; }

    void OnGameLoad() override;
    void OnGameReload() override;
    void OnGameRevive() override;
    void OnGameStart() override {}
    void OnGameWin() override;
    void OnGameLose() override;
    void OnGameQuit() override;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;
    // The flag is ignored, so progress is saved on gaining focus as well as on losing it.
    void OnApplicationFocus(bool) override { SaveData(); }
    void OnApplicationQuit() override { SaveData(); }

private:
    void SaveData();
    void ShowGameplay();
    engine::Routine IE_CheckWin();
    engine::Routine IE_HeartLoss();
    engine::Routine IE_StartGame();
    engine::Routine IE_Lose();

    Countdown _countdown;
    // Kept so that a new request can stop the earlier run first.
    engine::Coroutine _winCheck, _startGame;
};

}  // namespace MiniGames::WaterSort
