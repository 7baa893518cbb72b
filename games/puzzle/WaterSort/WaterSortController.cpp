/*
 * Runs a level from its build to a win or a loss. ReloadLevel fills the bottles, starts the
 * countdown and schedules IE_StartGame; from then on Update leads an expired clock to
 * IE_HeartLoss, while each finished pour leads to CheckWin. Winning and losing go through
 * GamePlayManager, and the OnGame overrides hold the reactions. Progress is a single level index
 * in Data, loaded in OnCreate before Start builds the first level from it.
 */
#include "games/puzzle/WaterSort/WaterSortController.h"

#include <exception>

#include "engine/async/Awaitables.h"
#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "framework/Manager/GamePlayManager.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Panels/PanelGameLose.h"
#include "hub/Panels/PanelGameplay.h"
#include "framework/UI/UIController.h"

namespace MiniGames::WaterSort {

namespace {
bool IsPlaying() {
    auto* gm = GamePlayManager::I();
    return gm && gm->StateGame() == TypeStateGame::Playing;
}
bool IsPaused() {
    auto* gm = GamePlayManager::I();
    return gm && gm->StateGame() == TypeStateGame::Pause;
}
}  // namespace

void WaterSortController::OnCreate() {
    LevelController::OnCreate();
    try {
        auto record = engine::SaveStore::Default().Load<nlohmann::json>(KEY, nlohmann::json::object());
        // A record that is not an object counts as level 0; a curLevel that is no number throws
        // and ends in the catch with the same result.
        Data.curLevel = record.is_object() ? record.value("curLevel", 0) : 0;
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("WaterSort record: ") + ex.what());
        Data.curLevel = 0;
    }
    // The index goes straight to GetLevel, so a negative one is raised to 0 here.
    if (Data.curLevel < 0) Data.curLevel = 0;
}

void WaterSortController::SaveData() {
    try {
        engine::SaveStore::Default().Save(KEY, nlohmann::json{{"curLevel", Data.curLevel}});
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("WaterSort record: ") + ex.what());
    }
}

void WaterSortController::OnDestroyed() {
    LevelController::OnDestroyed();
    SaveData();
}

void WaterSortController::Start() {
    curHeart = maxHeart;
    if (uiTimeLevel) uiTimeLevel->SetHeartAmount(static_cast<uint8_t>(curHeart));
    if (player) {
        // The callback tests a Ref to the controller before it calls CheckWin, where a bare this
        // could not be tested.
        engine::Ref<WaterSortController> self(this);
        player->onPourFinished = [self] {
            if (self) self->CheckWin();
        };
    }
    ReloadLevel();
}

void WaterSortController::ShowGameplay() {
    if (auto* ui = UIController::I()) ui->Show<PanelGameplay>();
}

void WaterSortController::OnGameLoad() {
    LevelController::OnGameLoad();
    ShowGameplay();
}

void WaterSortController::OnGameReload() {
    LevelController::OnGameReload();
    // IE_Lose hides the gameplay panel, so a replay has to show it again.
    ShowGameplay();
    ReloadLevel();
}

void WaterSortController::OnGameRevive() {
    LevelController::OnGameRevive();
    ReloadLevel();
}

void WaterSortController::ReloadLevel() {
    const LevelData* level = levelOrder ? levelOrder->GetLevel(Data.curLevel) : nullptr;
    // Without a level, player or spawner the method leaves before it changes anything: bottles,
    // clock and label stay as they were.
    if (!level || !player || !levelSpawner) return;
    engine::Ref<LevelSpawner> spawner = levelSpawner;
    player->SetBottles(*level, [spawner](const BottleRack& rack) {
        return spawner ? spawner->SpawnBottles(rack) : std::vector<engine::Ref<Bottle>>{};
    });
    maxTime = level->time;
    if (uiTimeLevel) {
        uiTimeLevel->SetLevel(Data.curLevel);
        uiTimeLevel->UpdateTimeLine(maxTime, maxTime);
    }
    // The clock starts here, about half a second before IE_StartGame calls StartGame.
    _countdown.Start(maxTime);
    player->isActive = true;
    // One start for the level, however many times it was rebuilt meanwhile.
    StopCoroutine(_startGame);
    _startGame = StartCoroutine(IE_StartGame());
}

engine::Routine WaterSortController::IE_StartGame() {
    // Real time, so the wait also ends while the time scale is 0.
    co_await engine::WaitForSecondsRealtime(0.5f);
    try {
        if (auto* gm = GamePlayManager::I()) gm->StartGame();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("WaterSort start: ") + ex.what());
    }
}

void WaterSortController::Update() {
    // This also keeps a time-out from repeating: IE_HeartLoss stops the countdown and ReloadLevel
    // alone starts it again.
    if (!_countdown.IsRunning()) return;
    // The level's clock runs in game time from the moment the level is built
    // (a pause freezes it through the time scale); a win or a loss stops it.
    auto step = _countdown.Tick(engine::Time::deltaTime(), true, false);
    if (uiTimeLevel) uiTimeLevel->UpdateTimeLine(maxTime, _countdown.Remaining());
    if (step == Countdown::Step::Expired) {
        if (audioSrc && clipTimeOut) audioSrc->PlayOneShot(clipTimeOut);
        StartCoroutine(IE_HeartLoss());
    }
}

engine::Routine WaterSortController::IE_HeartLoss() {
    _countdown.Stop();
    HubFeedback::PlayHaptic(HubFeedback::Haptic::SoftImpact);
    // With maxHeart 2 the first time-out leaves 1 heart and rebuilds the level a second later; the
    // second leaves 0 and calls GameOver.
    curHeart = std::max(0, curHeart - 1);
    if (uiTimeLevel) uiTimeLevel->SetHeartAmount(static_cast<uint8_t>(curHeart));
    // Stays false through the wait below, until ReloadLevel sets it back.
    if (player) player->isActive = false;
    if (curHeart == 0) {
        if (auto* gm = GamePlayManager::I()) gm->GameOver();
        co_return;
    }
    co_await engine::WaitForSeconds(1.0f);
    // A pour that came to rest meanwhile may have won the level: its popup leads on.
    if (IsPlaying()) ReloadLevel();
}

void WaterSortController::CheckWin() {
    // Pours that finish within one frame replace the pending check, so GameWin is not called once
    // for each of them.
    StopCoroutine(_winCheck);
    _winCheck = StartCoroutine(IE_CheckWin());
}

engine::Routine WaterSortController::IE_CheckWin() {
    // The rack is tested before the wait and not again after it.
    if (!player || !player->rack.CheckWin()) co_return;
    co_await engine::WaitForEndOfFrame();
    if (auto* gm = GamePlayManager::I()) gm->GameWin();
}

void WaterSortController::OnGameWin() {
    engine::Debug::LogWarning("game win");
    _countdown.Stop();
    if (player) player->isActive = false;
    // Raised and saved before the event goes out: whoever answers it with NextLevel gets the new
    // level, such as 4 after winning 3.
    Data.curLevel += 1;
    SaveData();
    if (onGameComplete) onGameComplete->RaiseEvent();
}

void WaterSortController::OnGameLose() {
    if (player) player->isActive = false;
    StartCoroutine(IE_Lose());
}

engine::Routine WaterSortController::IE_Lose() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    if (auto* ui = UIController::I()) {
        ui->Hide<PanelGameplay>();
        ui->Show<PanelGameLose>();
    }
}

void WaterSortController::OnGameQuit() {
    // A pause works through the time scale, so a paused game is resumed before it is left.
    if (IsPaused())
        if (auto* gm = GamePlayManager::I()) gm->ResumeGame();
    engine::Tweens::KillAll();
}

// OnGameWin has already advanced Data.curLevel, so a plain rebuild brings the next level.
void WaterSortController::NextLevel() {
    ShowGameplay();
    ReloadLevel();
}

}  // namespace MiniGames::WaterSort
