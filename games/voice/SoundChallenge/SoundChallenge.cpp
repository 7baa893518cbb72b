/*
 * Runs the level from course to win panel. Start picks and instantiates the course; loading the
 * game asks for the microphone, and the wait routine starts the game once that is initialised.
 * Update then feeds the loudness to _follower and passes the resulting number to _player, which is
 * set ready to run at the first voice onset. A win stores the next level at once and shows its
 * panel two seconds later.
 */
#include "games/voice/SoundChallenge/SoundChallenge.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "framework/UI/UIController.h"
#include "games/voice/SoundChallenge/CourseChoice.h"
#include "hub/Core/GameController.h"
#include "hub/Panels/PanelGameLose.h"
#include "hub/Panels/PanelGameWin.h"

namespace MiniGames::SoundChallenge {

int SoundChallenge::CurrentLevel() { return engine::SaveStore::Default().Load<int>(KEY_LEVEL, 1); }

void SoundChallenge::SetCurrentLevel(int level) { engine::SaveStore::Default().Save(KEY_LEVEL, level); }

bool SoundChallenge::Playing() const { return _manager && _manager->StateGame() == TypeStateGame::Playing; }

void SoundChallenge::Start() {
    if (!_manager) _manager.Reset(GamePlayManager::I());
    int level = CurrentLevel();
    int count = static_cast<int>(_levels.size());
    // With no courses the draw is skipped, as there is no range to draw from; Choose then answers
    // -1.
    int draw = count > 0 ? engine::Random::Range(0, count) : 0;
    _courseIndex = CourseChoice::Choose(level, count, draw);
    if (_courseIndex < 0) {
        engine::Debug::LogError("SoundChallenge: no course to play");
    } else {
        _course.Reset(engine::Instantiate(_levels[static_cast<size_t>(_courseIndex)], transform()));
    }
    if (_panel) _panel->UpdateLevelText(level);
}

void SoundChallenge::ShowGameplay() {
    if (auto* ui = UIController::I()) ui->Show<PanelGameplaySC>();
}

void SoundChallenge::OnGameLoad() {
    RequestMicrophone();
    ShowGameplay();
}

void SoundChallenge::OnGameReload() { ShowGameplay(); }

void SoundChallenge::RequestMicrophone() {
    // Ends an earlier wait first, so repeated taps on play leave a single routine to call
    // StartGame.
    StopCoroutine(_waitMicrophoneCO);
    if (!_microLoudness) {
        // A new service asks for the permission by itself when it starts.
        auto* own = GetComponent<MicroLoudnessController>();
        _microLoudness.Reset(own ? own : gameObject()->AddComponent<MicroLoudnessController>());
    } else if (_microLoudness->IsInitialized) {
        return;
    } else {
        _microLoudness->AskPermission();
    }
    _waitMicrophoneCO = StartCoroutine(IE_WaitMicrophone());
}

engine::Routine SoundChallenge::IE_WaitMicrophone() {
    // The routine dies with this controller, so the plain pointer is safe.
    co_await engine::WaitUntil([self = this] { return self->_microLoudness && self->_microLoudness->IsInitialized; });
    if (_manager) _manager->StartGame();
}

void SoundChallenge::Update() {
    bool active = Playing() && _microLoudness && _microLoudness->IsInitialized;
    if (!active) return;
    VoicePowerFollower::Step step = _follower.Update(true, _microLoudness->MicroLoudness(), engine::Time::deltaTime());
    // _showTutorial also serves as the latch that lets only the first onset release the runner.
    if (step.onset && _showTutorial) {
        _showTutorial = false;
        if (_player) _player->SetReady(true);
        if (_panel) _panel->HideButtonPlay();
        if (_tutorial) _tutorial->SetActive(false);
    }
    if (!step.ran) return;
    if (_volumeBar) _volumeBar->UpdateVisual(_follower._power);
    // A power of 0.37 gives 3; below 0.1 the result is 0 and the runner keeps its number through
    // silence.
    int n = Runner::PowerToNumber(_follower._power);
    if (n >= 1 && _player) _player->UpdateNumber(n);
    // Uses the number the runner really carries, not n, since a checkpoint may have refused the
    // update; number 3 is milestone 2.
    if (_volumeBar && _player) _volumeBar->ShowMilestone(_player->CurrentNumber() - 1);
}

void SoundChallenge::OnGameWin() {
    // Saved before the routine's waits, so leaving during them keeps the progress.
    SetCurrentLevel(CurrentLevel() + 1);
    if (_volumeBar) _volumeBar->Hide();
    StartCoroutine(IE_GameWin());
}

engine::Routine SoundChallenge::IE_GameWin() {
    co_await engine::WaitForSeconds(1.0f);
    if (auto* gc = GameController::I()) gc->Capture(2.0f, 0.0f);
    co_await engine::WaitForSeconds(1.0f);
    if (auto* ui = UIController::I()) {
        ui->Hide<PanelGameplaySC>();
        ui->Show<PanelGameWin>();
    }
}

void SoundChallenge::OnGameLose() {
    if (auto* ui = UIController::I()) {
        ui->Hide<PanelGameplaySC>();
        ui->Show<PanelGameLose>();
    }
}

}  // namespace MiniGames::SoundChallenge
