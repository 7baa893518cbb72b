/*
 * Gathers the channels, the state and the flags that outlive a single scene load. One channel,
 * _onGameReady, is listened to; the others are raised by the methods below. Public flags can be
 * written from outside without raising anything.
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/Events/BoolEventChannelSO.h"
#include "framework/Events/IntEventChannelSO.h"
#include "framework/Events/LoadEventChannelSO.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "framework/Manager/MiniGameSO.h"
#include "framework/Manager/Singleton.h"
#include "framework/Manager/TypeStateGame.h"
#include "framework/SceneManagement/GameSceneSO.h"

// The game-state machine of a play. It changes the state and the current mini-game
// and raises channels; the listeners do everything else.
class GamePlayManager : public Singleton<GamePlayManager> {
public:
    ENGINE_TYPE_NAME("GamePlayManager")
    // The remote key of the automatic webcam switch.
    static constexpr int REMOTE_IS_AUTO_USE_WEB_CAM = 40;

    engine::Ref<LoadEventChannelSO> _onLoadGamePlay;
    // Loaded when quitting home, and on a reload with no current game.
    engine::Ref<GameSceneSO> _gameplaySceneSO;
    // Subscribed from OnEnable to OnDisable; its signal runs InitGame.
    engine::Ref<VoidEventChannelSO> _onGameReady;
    engine::Ref<IntEventChannelSO> _onModeChanged;
    // Carries true on pause and false on resume.
    engine::Ref<BoolEventChannelSO> _onGamePaused;
    engine::Ref<BoolEventChannelSO> _onWebCamDisabled;
    engine::Ref<VoidEventChannelSO> _onGameLoad;
    engine::Ref<VoidEventChannelSO> _onGameStart;
    engine::Ref<VoidEventChannelSO> _onGameWin;
    engine::Ref<VoidEventChannelSO> _onGameLose;
    engine::Ref<VoidEventChannelSO> _onGameRevive;
    engine::Ref<VoidEventChannelSO> _onGameReload;
    engine::Ref<VoidEventChannelSO> _onGameQuit;
    engine::Ref<VoidEventChannelSO> _onChangeCoin;

    TypeStateGame StateGame() const { return _stateGame; }
    // Sets the state without a check and without raising a channel, unlike the methods that move
    // the game on.
    void SetStateGame(TypeStateGame s) { _stateGame = s; }
    int CurrentGameMode() const { return _gameMode; }
    // Null before the first LoadGame and again after quitting home.
    MiniGameSO* CurrentGame() const { return _currentGame.get(); }

    // Set by InitGame and cleared by Revive, so it is true again after each ready signal.
    bool IscanRevive = false;
    bool IsBackToMenu = false;
    // LoadGame may change this directly; only EnableWebCam also raises the channel.
    bool IsWebCamEnabled = false;

    void InitGame();
    void LoadGame(MiniGameSO* config);
    void StartGame();
    void GameWin();
    void GameOver();
    void Revive();
    void PauseGame();
    void ResumeGame();
    void ReloadGame();
    void QuitGame(bool isBackToHome);
    void SelectGameMode(int mode);
    void EnableWebCam(bool enabled);

    // The player's coins (in the record of the save-data manager); setting raises the coin channel.
    int64_t COIN() const;
    void SetCOIN(int64_t value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestLoad(GameSceneSO* scene);

    TypeStateGame _stateGame = TypeStateGame::None;
    int _gameMode = 0;
    engine::Ref<MiniGameSO> _currentGame;
    // Set by ReloadGame and cleared by InitGame, to choose between the reload and load channels.
    bool _isReload = false;
    // Cleared by the first load that finds the automatic webcam switch on, not simply by the first
    // load.
    bool _isFirst = true;
};
