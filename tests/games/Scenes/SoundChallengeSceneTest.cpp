#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/MicrophoneSystem.h"
#include "engine/device/Permission.h"
#include "engine/persist/SaveStore.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "games/voice/SoundChallenge/SoundChallenge.h"
#include "games/voice/SoundChallenge/SoundChallengeScene.h"
#include "games/voice/SoundChallenge/Wall.h"
#include "hub/Common/HubFeedback.h"
#include "tests/games/Scenes/PlaySceneKit.h"

using namespace MiniGames::SoundChallenge;

namespace {
using Voice = std::vector<std::pair<bool, float>>;  // voiced or silent, seconds

// Course 1 has walls 2, 4 and 3. The runner starts with the first sound and
// reaches each wall's zone 2.4, 5.9 and 9.4 s later; each sound ends so that
// the falling number is the wall's when the zone freezes it.
const Voice kCourseOneSung = {{false, 1.0f}, {true, 1.04f}, {false, 2.1f}, {true, 1.6f},
                              {false, 1.95f}, {true, 1.4f}, {false, 30.0f}};

// A recording at a steady level, written before the scene that hears it and removed afterwards.
struct VoiceFile {
    explicit VoiceFile(const Voice& parts) {
        engine::WavFile w;
        w.frequency = 48000;
        w.channels = 1;
        for (auto [voiced, seconds] : parts)
            w.samples.insert(w.samples.end(), static_cast<size_t>(seconds * 48000), voiced ? 0.5f : 0.0f);
        path = std::filesystem::temp_directory_path() /
               ("sound_challenge_" + std::to_string(::getpid()) + "_" + std::to_string(++files) + ".wav");
        w.Write(path);
    }
    ~VoiceFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    std::filesystem::path path;
    static inline int files = 0;
};

struct RunnerPlay : VoiceFile, PlaySceneKit {
    // The recording becomes the microphone and the permission is answered as
    // given; a stored level other than 0 is written before the scene is built.
    explicit RunnerPlay(const Voice& voice, engine::PermissionMode permission = engine::PermissionMode::Grant,
                        int storedLevel = 0)
        : VoiceFile(voice),
          PlaySceneKit(
              [mic = path, permission, storedLevel](engine::Scene& s) {
                  engine::Permission::SetMode(permission);
                  engine::Engine::Current().GetSystem<engine::MicrophoneSystem>().UseFile(mic);
                  if (storedLevel > 0) engine::SaveStore::Default().Save(SoundChallenge::KEY_LEVEL, storedLevel);
                  BuildSoundChallengeScene(s);
              },
              "Sound Challenge") {}

    SoundChallenge* C() { return Find<SoundChallenge>(); }
    Player* P() { return C()->_player.get(); }
    float Z() { return P()->transform()->position().z; }
    std::vector<Wall*> Walls() { return C()->Course()->GetComponentsInChildren<Wall>(); }
    // The look shown (1 to 9), 0 when none or several show.
    int LookShown() {
        int shown = 0;
        for (size_t i = 0; i < P()->_bodies.size(); ++i)
            if (P()->_bodies[i]->activeSelf()) shown = shown ? -1 : static_cast<int>(i) + 1;
        return shown < 0 ? 0 : shown;
    }
    // Taps the middle of a UI element (overlay canvases lie in screen pixels).
    void TapOn(engine::Component* ui) {
        auto c = ui->GetComponent<engine::RectTransform>()->GetWorldCorners();
        h.Tap({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
    }
    size_t Haptics(HubFeedback::Haptic preset) {
        size_t n = 0;
        for (auto& e : engine::Engine::Current().GetSystem<engine::DeviceSystem>().haptics().events())
            if (e.preset == static_cast<int>(preset)) ++n;
        return n;
    }
};
}  // namespace

TEST(SoundChallengeScene, ASungCourseOpensEveryWallWithoutABumpAndWinsToTheWinPanel) {
    RunnerPlay play(kCourseOneSung);
    auto* c = play.C();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->CourseIndex(), 0);
    EXPECT_EQ(c->_panel->_levelText->text, "Level 1");
    ASSERT_TRUE(play.h.RunUntil([&] { return play.Playing(); }, 1.0f)) << "the granted microphone starts the play";

    // Playing, but the runner waits for the first sound.
    play.h.RunFor(0.5f);
    EXPECT_FALSE(play.P()->IsReady());
    EXPECT_EQ(play.Z(), 0.0f);
    EXPECT_TRUE(c->_tutorial->activeSelf());
    EXPECT_TRUE(c->_panel->_playButton->gameObject()->activeSelf());

    ASSERT_TRUE(play.h.RunUntil([&] { return play.P()->IsReady(); }, 1.0f));
    EXPECT_FALSE(c->_tutorial->activeSelf());
    EXPECT_FALSE(c->_panel->_playButton->gameObject()->activeSelf());

    // Every wall zone is entered with the wall's number, and no wall is bumped.
    auto walls = play.Walls();
    ASSERT_EQ(walls.size(), 3u);
    std::vector<int> carried;  // the number at each zone entry
    bool bumped = false, locked = false;
    bool won = play.h.RunUntil(
        [&] {
            bumped |= play.P()->Rules()._isBack;
            if (play.P()->Rules()._isLocked && !locked) carried.push_back(play.P()->CurrentNumber());
            locked = play.P()->Rules()._isLocked;
            EXPECT_EQ(play.LookShown(), play.P()->CurrentNumber());
            return play.gm->StateGame() == TypeStateGame::GameWin;
        },
        20.0f);
    ASSERT_TRUE(won);
    EXPECT_EQ(carried, (std::vector<int>{2, 4, 3}));
    EXPECT_FALSE(bumped);
    for (auto* w : walls) EXPECT_TRUE(w->IsOpen()) << w->number;
    EXPECT_EQ(SoundChallenge::CurrentLevel(), 2);
    EXPECT_FALSE(c->_volumeBar->gameObject()->activeSelf());
    EXPECT_GE(play.Haptics(HubFeedback::Haptic::MediumImpact), 1u) << "the win point buzzes";

    // The photo, then the win panel in place of the gameplay bar.
    play.h.RunFor(1.5f);
    EXPECT_FALSE(PlaySceneKit::Shown(PlaySceneKit::Find<PanelGameWin>()));
    play.h.RunFor(0.7f);
    auto* win = PlaySceneKit::Find<PanelGameWin>();
    ASSERT_TRUE(PlaySceneKit::Shown(win));
    EXPECT_FALSE(PlaySceneKit::Shown(c->_panel.get()));
    EXPECT_TRUE(win->_captureRawImage->texture) << "the win panel shows the capture";

    // Its buttons take taps: home leaves the game and hides the panel.
    play.h.RunFor(0.5f);
    play.TapOn(win->_homeButton.get());
    EXPECT_FALSE(win->IsShow());
}

TEST(SoundChallengeScene, SilenceBumpsFourTimesThenTheNextZoneOpensTheWallWithItsNumber) {
    // One short sound starts the runner; the number stays 1 before the wall of 2.
    RunnerPlay play({{false, 1.0f}, {true, 0.05f}, {false, 60.0f}});
    ASSERT_TRUE(play.h.RunUntil([&] { return play.P()->IsReady(); }, 3.0f));
    Wall* first = play.Walls()[0];
    int bumps = 0;
    while (bumps < 4) {
        ASSERT_TRUE(play.h.RunUntil([&] { return play.P()->Rules()._isBack; }, 6.0f)) << "bump " << bumps + 1;
        ++bumps;
        float at = play.Z();
        EXPECT_NEAR(at, first->transform()->position().z - 0.3f, 0.2f) << "the runner stops at the face";
        EXPECT_EQ(play.P()->CurrentNumber(), 1);
        EXPECT_FALSE(first->IsOpen());
        ASSERT_TRUE(play.h.RunUntil([&] { return !play.P()->Rules()._isBack; }, 1.5f));
        EXPECT_NEAR(play.Z(), at - 4.0f, 0.15f) << "thrown back 4 units";
    }
    EXPECT_EQ(play.P()->Rules()._wrongCount, 4);
    EXPECT_EQ(play.Haptics(HubFeedback::Haptic::MediumImpact), 4u);
    ASSERT_TRUE(play.h.RunUntil([&] { return first->IsOpen(); }, 2.0f));
    EXPECT_EQ(play.P()->CurrentNumber(), 2) << "the wall hands the runner its number";
    EXPECT_EQ(play.LookShown(), 2);
    EXPECT_EQ(play.P()->Rules()._wrongCount, 0);
    play.h.RunFor(1.0f);
    EXPECT_GT(play.Z(), first->transform()->position().z) << "and lets it through";
}

TEST(SoundChallengeScene, TheStoredLevelPlaysItsOwnCourseUpToTheLastThenADrawnOne) {
    struct Case {
        int level;
        int course;  // -1: any of the six
    } cases[] = {{1, 0}, {2, 1}, {5, 4}, {6, 5}, {7, -1}, {40, -1}};
    for (auto k : cases) {
        RunnerPlay play({{false, 1.0f}}, engine::PermissionMode::Grant, k.level);
        auto* c = play.C();
        ASSERT_EQ(c->_levels.size(), 6u);
        if (k.course >= 0) {
            EXPECT_EQ(c->CourseIndex(), k.course) << "level " << k.level;
        } else {
            EXPECT_GE(c->CourseIndex(), 0) << "level " << k.level;
            EXPECT_LT(c->CourseIndex(), 6) << "level " << k.level;
        }
        size_t walls = c->CourseIndex() >= 0 ? play.Walls().size() : 0;
        EXPECT_EQ(walls, static_cast<size_t>(c->CourseIndex() + 3)) << "course " << c->CourseIndex() + 1 << " is built";
        EXPECT_EQ(c->_panel->_levelText->text, "Level " + std::to_string(k.level));
    }
}

TEST(SoundChallengeScene, ARefusedMicrophoneWaitsAndThePlayButtonAsksAgain) {
    RunnerPlay play({{false, 0.5f}, {true, 2.0f}, {false, 10.0f}}, engine::PermissionMode::Deny);
    auto* c = play.C();
    play.h.RunFor(1.0f);
    EXPECT_FALSE(play.Playing());
    ASSERT_NE(c->_microLoudness.get(), nullptr);
    EXPECT_FALSE(c->_microLoudness->IsInitialized);
    EXPECT_FALSE(play.P()->IsReady());

    engine::Permission::SetMode(engine::PermissionMode::Grant);
    auto* button = c->_panel->_playButton.get();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    play.TapOn(button);
    ASSERT_TRUE(play.h.RunUntil([&] { return play.Playing(); }, 1.0f));
    EXPECT_TRUE(c->_microLoudness->IsInitialized);
    ASSERT_TRUE(play.h.RunUntil([&] { return play.P()->IsReady(); }, 2.0f)) << "the new recording is heard";
}
