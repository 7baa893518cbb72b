/*
 * Listens to the game-state channels while enabled and passes the changes on to the scene's
 * LevelController. Load and reload first update the saved list of played games, which decides
 * whether a run counts as a replay. Webcam and capture requests run as coroutines because they
 * wait for a permission answer, a delay or the end of a frame. The captures end in ReadScreen and
 * HandToWinPanel, which gives the texture to the win panel.
 */
#include "hub/Core/GameController.h"

#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/Manager/GamePlayManager.h"
#include "hub/Core/LevelController.h"
#include "hub/Panels/PanelGameWin.h"
#include "hub/Services/HubServices.h"
#include "framework/UI/UIController.h"

std::string GameController::GameName() {
    auto* gm = GamePlayManager::I();
    MiniGameSO* game = gm ? gm->CurrentGame() : nullptr;
    return game ? game->gameName : std::string();
}

void GameController::Start() {
    // Without a positive theme count there is nothing to draw from, so no event is raised.
    if (_randomThemes && _themeCount > 0 && _onThemeChanged)
        _onThemeChanged->RaiseEvent(engine::Random::Range(0, _themeCount));
}

// Each listener added here has its Remove in OnDisable. Keep the two lists matched, or a handler
// stays bound while disabled and is added again on the next enable.
void GameController::OnEnable() {
    if (_onGameLoad) _onGameLoad->OnEventRaised.Add(this, &GameController::OnGameLoad);
    if (_onGameStart) _onGameStart->OnEventRaised.Add(this, &GameController::OnGameStart);
    if (_onGameRevive) _onGameRevive->OnEventRaised.Add(this, &GameController::OnGameRevive);
    if (_onGameReload) _onGameReload->OnEventRaised.Add(this, &GameController::OnGameReload);
    if (_onGameWin) _onGameWin->OnEventRaised.Add(this, &GameController::OnGameWin);
    if (_onGameLose) _onGameLose->OnEventRaised.Add(this, &GameController::OnGameLose);
    if (_onGameQuit) _onGameQuit->OnEventRaised.Add(this, &GameController::OnGameQuit);
    if (_onGamePaused) _onGamePaused->OnEventRaised.Add(this, &GameController::OnGamePaused);
    if (_onWebCamChanged) _onWebCamChanged->OnEventRaised.Add(this, &GameController::EnableWebCam);
}

void GameController::OnDisable() {
    if (_onGameLoad) _onGameLoad->OnEventRaised.Remove(this, &GameController::OnGameLoad);
    if (_onGameStart) _onGameStart->OnEventRaised.Remove(this, &GameController::OnGameStart);
    if (_onGameRevive) _onGameRevive->OnEventRaised.Remove(this, &GameController::OnGameRevive);
    if (_onGameReload) _onGameReload->OnEventRaised.Remove(this, &GameController::OnGameReload);
    if (_onGameWin) _onGameWin->OnEventRaised.Remove(this, &GameController::OnGameWin);
    if (_onGameLose) _onGameLose->OnEventRaised.Remove(this, &GameController::OnGameLose);
    if (_onGameQuit) _onGameQuit->OnEventRaised.Remove(this, &GameController::OnGameQuit);
    if (_onGamePaused) _onGamePaused->OnEventRaised.Remove(this, &GameController::OnGamePaused);
    if (_onWebCamChanged) _onWebCamChanged->OnEventRaised.Remove(this, &GameController::EnableWebCam);
}

void GameController::LogPlayEvent(const char* eventName) {
    HubServices::LogEvent(eventName, "GameName", HubServices::EventValue(GameName()));
}

// The first run of a game stores its name and logs nothing. Later runs find the name, log a replay
// and leave the saved list as it is.
void GameController::ReplayBookkeeping() {
    auto& store = engine::SaveStore::Default();
    auto passed = store.Load<std::vector<std::string>>(KEY_PASSED_LEVELS, {});
    std::string name = GameName();
    if (std::find(passed.begin(), passed.end(), name) != passed.end()) {
        LogPlayEvent("Game_Replay");
        return;
    }
    passed.push_back(name);
    store.Save(KEY_PASSED_LEVELS, passed);
}

void GameController::OnGameLoad() {
    auto* gm = GamePlayManager::I();
    // Bookkeeping is skipped only when the manager exists and marks a return to the menu.
    if (!gm || !gm->IsBackToMenu) ReplayBookkeeping();
    if (gm && gm->IsWebCamEnabled) gm->EnableWebCam(true);
    if (auto* level = LevelController::I()) level->OnGameLoad();
}

void GameController::OnGameReload() {
    auto* gm = GamePlayManager::I();
    if (gm && gm->IsWebCamEnabled) gm->EnableWebCam(true);
    ReplayBookkeeping();
    if (auto* level = LevelController::I()) level->OnGameReload();
}

void GameController::OnGameStart() {
    engine::Debug::Log(GameName());
    if (auto* level = LevelController::I()) level->OnGameStart();
    LogPlayEvent("Game_Start");
}

void GameController::OnGameWin() {
    if (auto* level = LevelController::I()) level->OnGameWin();
    LogPlayEvent("Game_Completed");
}

void GameController::OnGameLose() {
    if (auto* level = LevelController::I()) level->OnGameLose();
    LogPlayEvent("Game_Failed");
}

void GameController::OnGameRevive() {
    if (auto* level = LevelController::I()) level->OnGameRevive();
    LogPlayEvent("Game_Revive");
}

void GameController::OnGameQuit() {
    if (auto* level = LevelController::I()) level->OnGameQuit();
}

// Resuming sets the scale to 1, whatever it was before the pause.
void GameController::OnGamePaused(bool isPaused) { engine::Time::set_timeScale(isPaused ? 0.0f : 1.0f); }

// True switches the feed off at once; false goes through the coroutine, since access may have to
// be asked for first.
void GameController::EnableWebCam(bool disabled) {
    if (!_webCam) return;
    if (disabled) {
        _webCam->gameObject()->SetActive(false);
        return;
    }
    StartCoroutine(IE_EnableWebCam());
}

engine::Routine GameController::IE_EnableWebCam() {
    if (!_webCam) co_return;
    if (!_webCam->CanUse()) {
        _webCam->AskCameraPermission();
        // Gives the player half a second to answer; access is then checked once more.
        co_await engine::WaitForSeconds(0.5f);
    }
    // The webcam may have been destroyed during the wait, so the reference is tested again.
    if (!_webCam) co_return;
    if (_webCam->CanUse()) {
        _webCam->gameObject()->SetActive(true);
    } else if (auto* gm = GamePlayManager::I()) {
        // Access is still missing, so the feed stays off and the manager is told.
        gm->EnableWebCam(false);
    }
}

// Captures.

void GameController::CaptureAtPoint(int index, float delay) {
    // A bad index is logged and takes no capture; with three points, 0 to 2 are valid.
    if (index < 0 || index >= static_cast<int>(_capturePoints.size())) {
        engine::Debug::LogError(fmt::format("No capture point {}", index));
        return;
    }
    Capture(_capturePoints[static_cast<size_t>(index)].get(), delay);
}

void GameController::Capture(engine::Transform* point, float delay) {
    // The Ref lets the coroutine notice a point that is destroyed during the delay.
    StartCoroutine(IE_CaptureBand(engine::Ref<engine::Transform>(point), delay));
}

// Kind 0 selects the Window region, kind 1 in CaptureFullScreen the FullScreen one.
void GameController::Capture(float heightRatio, float delay) { StartCoroutine(IE_Capture(0, heightRatio, delay)); }

void GameController::CaptureFullScreen(float heightRatio, float delay) {
    StartCoroutine(IE_Capture(1, heightRatio, delay));
}

engine::Routine GameController::IE_CaptureBand(engine::Ref<engine::Transform> point, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    // The screen can be read only once the frame has been drawn.
    co_await engine::WaitForEndOfFrame();
    // Middle of the screen, used when the point or the main camera is missing: 960 on a screen
    // 1920 high.
    float y = static_cast<float>(engine::Screen::height()) * 0.5f;
    auto* cam = engine::Camera::main();
    if (point && cam) y = cam->WorldToScreenPoint(point->position()).y;
    HandToWinPanel(ReadScreen(CaptureRegion::Band(y, engine::Screen::width(), engine::Screen::height())));
}

engine::Routine GameController::IE_Capture(int kind, float heightRatio, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    co_await engine::WaitForEndOfFrame();
    // The size is taken after the waits, so it matches the frame that is read.
    int w = engine::Screen::width(), h = engine::Screen::height();
    HandToWinPanel(ReadScreen(kind == 0 ? CaptureRegion::Window(heightRatio, w, h)
                                        : CaptureRegion::FullScreen(heightRatio, w, h)));
}

std::shared_ptr<engine::Texture2D> GameController::ReadScreen(const CaptureRegion& region) {
    auto texture = engine::Texture2D::Create(region.textureWidth, region.textureHeight);
    // The read may cover just part of the texture, so the rest must be cleared beforehand.
    texture->Fill(engine::Color(0, 0, 0, 0));
    // A region wholly off the screen has nothing to read and yields a fully transparent texture.
    if (region.readWidth > 0 && region.readHeight > 0)
        texture->ReadPixels(engine::Rect(static_cast<float>(region.readX), static_cast<float>(region.readY),
                                         static_cast<float>(region.readWidth), static_cast<float>(region.readHeight)),
                            region.destX, region.destY);
    texture->Apply();
    return texture;
}

void GameController::HandToWinPanel(std::shared_ptr<engine::Texture2D> texture) {
    auto* ui = UIController::I();
    // Without a UI controller or a win panel the capture is dropped.
    if (auto* panel = ui ? ui->Get<PanelGameWin>() : nullptr) panel->Init(std::move(texture));
}
