/*
 * Runs the sequence of levels: Start parses the level text, builds the saved level and starts the
 * game shortly after. A win raises the completion event after a delay, and NextLevel saves the
 * following index, builds it and starts play again.
 */
#include "games/puzzle/FlowFree/CustomLevelController.h"

#include <exception>

#include "engine/async/Awaitables.h"
#include "engine/core/Core.h"
#include "framework/Manager/GamePlayManager.h"
#include "framework/UI/UIController.h"
#include "hub/BaseLib/PrefManager.h"
#include "hub/Panels/PanelGameplay.h"

namespace MiniGames::FlowFree {

namespace {
// Without a game manager the answer is no, so the board does not count as in play.
bool IsPlaying() {
    auto* gm = GamePlayManager::I();
    return gm && gm->StateGame() == TypeStateGame::Playing;
}
}  // namespace

void CustomLevelController::Start() {
    if (!_boardManager) {
        engine::Debug::LogError("FlowFree: no board in the scene");
        return;
    }
    // Set before the first level is built, so the board never has a level here without this test.
    _boardManager->isPlaying = [] { return IsPlaying(); };
    _levels.Parse(_source);
    if (_levels.Count() == 0) {
        engine::Debug::LogError("FlowFree: the level text holds no level that can be built");
        return;
    }
    Build(PrefManager::GetInt(KEY, 0));
    StartCoroutine(IE_StartGame());
}

// Needs at least one parsed level; both callers check the count first. Wrap settles the index
// taken from the preferences before it is used, and the label counts from one, so index 0 shows
// "Level 1".
void CustomLevelController::Build(int index) {
    _current = _levels.Wrap(index);
    _boardManager->SetMap(_levels.At(_current));
    if (_levelTxt) _levelTxt->text = "Level " + std::to_string(_current + 1);
}

engine::Routine CustomLevelController::IE_StartGame() {
    co_await engine::WaitForSecondsRealtime(0.1f);
    if (auto* gm = GamePlayManager::I()) gm->StartGame();
}

void CustomLevelController::ShowGameplay() {
    if (auto* ui = UIController::I()) ui->Show<PanelGameplay>();
}

void CustomLevelController::OnGameLoad() {
    LevelController::OnGameLoad();
    ShowGameplay();
}

void CustomLevelController::OnGameReload() {
    LevelController::OnGameReload();
    ShowGameplay();
}

void CustomLevelController::ShowPath() {
    if (_boardManager) _boardManager->ShowPath();
}

void CustomLevelController::OnGameWin() {
    // Drops a wait still pending from an earlier win, so that the two do not both raise the event.
    StopCoroutine(_win);
    _win = StartCoroutine(IE_GameWin());
}

engine::Routine CustomLevelController::IE_GameWin() {
    co_await engine::WaitForSeconds(_winDelay);
    if (_onGameComplete) _onGameComplete->RaiseEvent();
}

void CustomLevelController::NextLevel() {
    if (!_boardManager || _levels.Count() == 0) return;
    int next = _levels.Next(_current);
    // Saved before the build, so the new level is the one Start loads next time.
    PrefManager::SetInt(KEY, next);
    Build(next);
    ShowGameplay();
    if (auto* gm = GamePlayManager::I()) gm->StartGame();
}

}  // namespace MiniGames::FlowFree
