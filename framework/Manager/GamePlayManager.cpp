/*
 * Drives a play from loading to its end. LoadGame, ReloadGame and QuitGame ask for a scene through
 * the load channel; when the ready channel answers, InitGame returns to the lobby state and
 * announces a load or a reload. From there StartGame enters Playing, the state that winning,
 * losing and pausing require. Each channel is tested before use, so an unset one is skipped.
 */
#include "framework/Manager/GamePlayManager.h"

#include "engine/core/Debug.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "framework/Manager/CommonSaveVariable.h"
#include "framework/Manager/DataManager.h"
#include "framework/Manager/Static.h"

void GamePlayManager::OnCreate() {
    Singleton::OnCreate();
    bool ok = false;
    // A missing service, a value that is not boolean or an exception all leave the webcam switch
    // as it was, and start-up goes on.
    try {
        if (auto* remote = ServiceHooks::RemoteConfig.Get()) {
            nlohmann::json v = remote->GetValue(REMOTE_IS_AUTO_USE_WEB_CAM);
            if (v.is_boolean()) {
                Static::IsAutoWebcam = v.get<bool>();
                ok = true;
            }
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) engine::Debug::Log("Get values failed");
}

void GamePlayManager::OnEnable() {
    if (_onGameReady) _onGameReady->OnEventRaised.Add(this, &GamePlayManager::InitGame);
}

void GamePlayManager::OnDisable() {
    if (_onGameReady) _onGameReady->OnEventRaised.Remove(this, &GamePlayManager::InitGame);
}

void GamePlayManager::InitGame() {
    _stateGame = TypeStateGame::Lobby;
    IscanRevive = true;
    // After quitting home there is no current game, so the state is reset but neither channel is
    // raised.
    if (!_currentGame) return;
    if (_isReload) {
        // Used up here, so the next ready signal counts as a plain load unless ReloadGame sets it
        // again.
        _isReload = false;
        if (_onGameReload) _onGameReload->RaiseEvent();
    } else {
        if (_onGameLoad) _onGameLoad->RaiseEvent();
    }
}

void GamePlayManager::RequestLoad(GameSceneSO* scene) {
    if (_onLoadGamePlay) _onLoadGamePlay->RaiseEvent(scene, false, true);
}

void GamePlayManager::LoadGame(MiniGameSO* config) {
    if (!config) return;
    // The automatic switch turns the webcam on for one load only; later loads keep whatever was
    // last set.
    if (_isFirst && Static::IsAutoWebcam) {
        _isFirst = false;
        IsWebCamEnabled = true;
    }
    // Runs after the automatic switch so that it has the last word: a first game without webcam
    // support ends with the webcam off.
    if (!config->containWebCam) IsWebCamEnabled = false;
    _currentGame.Reset(config);
    RequestLoad(config->sceneData.get());
    CommonSaveVariable::SetNameMinigameJustPlay(config->gameName);
}

void GamePlayManager::StartGame() {
    _stateGame = TypeStateGame::Playing;
    if (_onGameStart) _onGameStart->RaiseEvent();
}

void GamePlayManager::GameWin() {
    // Only the first result counts: a win reported after GameOver finds the state changed and is
    // dropped.
    if (_stateGame != TypeStateGame::Playing) return;
    _stateGame = TypeStateGame::GameWin;
    if (_onGameWin) _onGameWin->RaiseEvent();
}

void GamePlayManager::GameOver() {
    if (_stateGame != TypeStateGame::Playing) return;
    _stateGame = TypeStateGame::GameOver;
    if (_onGameLose) _onGameLose->RaiseEvent();
}

void GamePlayManager::Revive() {
    // Accepts any state and does not test IscanRevive, so a caller that wants a single revive must
    // check it first.
    _stateGame = TypeStateGame::Playing;
    IscanRevive = false;
    if (_onGameRevive) _onGameRevive->RaiseEvent();
}

void GamePlayManager::PauseGame() {
    if (_stateGame != TypeStateGame::Playing) return;
    _stateGame = TypeStateGame::Pause;
    if (_onGamePaused) _onGamePaused->RaiseEvent(true);
}

void GamePlayManager::ResumeGame() {
    if (_stateGame != TypeStateGame::Pause) return;
    _stateGame = TypeStateGame::Playing;
    if (_onGamePaused) _onGamePaused->RaiseEvent(false);
}

void GamePlayManager::ReloadGame() {
    IsBackToMenu = false;
    // Stays set across the scene load until InitGame reads it.
    _isReload = true;
    if (_currentGame) {
        RequestLoad(_currentGame->sceneData.get());
    } else {
        engine::Debug::LogWarning("Current game scene is null!");
        RequestLoad(_gameplaySceneSO.get());
    }
}

void GamePlayManager::QuitGame(bool isBackToHome) {
    if (_onGameQuit) _onGameQuit->RaiseEvent();
    // True when leaving a game without going home: QuitGame(false) sets it and keeps the current
    // game, while QuitGame(true) clears both.
    IsBackToMenu = !isBackToHome;
    GameSceneSO* target = nullptr;
    if (isBackToHome) {
        _currentGame.Reset();
        target = _gameplaySceneSO.get();
    } else if (_currentGame) {
        target = _currentGame->sceneData.get();
    }
    RequestLoad(target);
}

void GamePlayManager::SelectGameMode(int mode) {
    _gameMode = mode;
    if (_onModeChanged) _onModeChanged->RaiseEvent(mode);
}

void GamePlayManager::EnableWebCam(bool enabled) {
    IsWebCamEnabled = enabled;
    // The channel reports the disabled state, so EnableWebCam(true) raises false.
    if (_onWebCamDisabled) _onWebCamDisabled->RaiseEvent(!enabled);
}

int64_t GamePlayManager::COIN() const {
    auto* dm = DataManager::I();
    return dm ? dm->SaveData().Coin : 0;
}

void GamePlayManager::SetCOIN(int64_t value) {
    if (auto* dm = DataManager::I()) dm->SaveData().Coin = value;
    // Raised on every call, even when the value is unchanged or no data manager took it.
    if (_onChangeCoin) _onChangeCoin->RaiseEvent();
}
