#pragma once
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "framework/Manager/GamePlayManager.h"
#include "games/voice/Shared/VoicePowerFollower.h"
#include "games/voice/SoundChallenge/PanelGameplaySC.h"
#include "games/voice/SoundChallenge/Player.h"
#include "hub/Core/LevelController.h"
#include "hub/Hud/UIVolumeBar.h"
#include "hub/Microphone/MicroLoudnessController.h"

namespace MiniGames::SoundChallenge {

// The number-wall runner: builds the course of the stored level, waits for the
// microphone, turns the voice into the runner's number and shows the win.
class SoundChallenge : public LevelController {
public:
    ENGINE_TYPE_NAME("MiniGames.SoundChallenge.SoundChallenge")
    static constexpr const char* KEY_LEVEL = "level_sound_challenge";

    engine::Ref<Player> _player;
    engine::Ref<UIVolumeBar> _volumeBar;
    engine::Ref<PanelGameplaySC> _panel;
    // Shown until the first voice: how to play.
    engine::Ref<engine::GameObject> _tutorial;
    std::vector<engine::Prefab> _levels;
    engine::Ref<GamePlayManager> _manager;
    engine::Ref<MicroLoudnessController> _microLoudness;
    // The follower's settings and state (curve, speeds, power).
    VoicePowerFollower _follower{VoicePowerFollower::Variant::Bounded};
    bool _showTutorial = true;

    // The stored level, 1 and up; setting it saves at once.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);

    void RequestMicrophone();
    // The course index the stored level plays (-1 before the course was built).
    int CourseIndex() const { return _courseIndex; }
    engine::GameObject* Course() const { return _course.get(); }

    void OnGameLoad() override;
    void OnGameReload() override;
    void OnGameStart() override {}
    void OnGameWin() override;
    void OnGameLose() override;
    void OnGameQuit() override {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IE_WaitMicrophone();
    engine::Routine IE_GameWin();
    void ShowGameplay();
    bool Playing() const;

    engine::Coroutine _waitMicrophoneCO;
    engine::Ref<engine::GameObject> _course;
    int _courseIndex = -1;
};

}  // namespace MiniGames::SoundChallenge
