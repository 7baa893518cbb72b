/*
 * Runs the game-state manager, the game controller and a logging level together in one scene and
 * checks what reaches the level and the services. The three are joined through shared event
 * channels, so a call on the manager travels over a channel to the controller, which calls the
 * level and logs a play event. Loading takes two steps here: LoadGame or ReloadGame first, then
 * SceneReady, which stands in for the scene loader. The level and the services write into the same
 * log, which makes their relative order testable.
 */
#include <gtest/gtest.h>

#include "engine/persist/SaveStore.h"
#include "hub/HubContent.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;

namespace {
class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("Tests.GameControllerScene", [this](Scene& s) {
            gm = MakeGamePlayManager(s);
            controller = MakeGameController(s);
            level = s.CreateGameObject("Level")->AddComponent<LoggingLevel>([this](LoggingLevel& l) { l.log = &log; });
        });
        h.LoadScene("Tests.GameControllerScene");
        game = GetAsset<MiniGameSO>("Tests.Game");
        game->gameName = "Scream Jump Runner";
        game->containWebCam = false;
        // Set after the scene has loaded; until then the services keep their events without adding
        // them to the shared log.
        scope.services.log = &log;
    }
    // What the scene loader does for a mini-game scene: scene ready.
    void SceneReady() { GetAsset<VoidEventChannelSO>(ChannelNames::SceneReady)->RaiseEvent(); }
    // Reads the stored list back; an empty list is the answer when nothing has been saved under
    // the key.
    std::vector<std::string> Passed() {
        return SaveStore::Default().Load<std::vector<std::string>>("passed_levels", {});
    }

    engine::testing::Harness h;
    ServicesScope scope;
    std::vector<std::string> log;
    GamePlayManager* gm = nullptr;
    GameController* controller = nullptr;
    LoggingLevel* level = nullptr;
    MiniGameSO* game = nullptr;
};
}  // namespace

TEST_F(GameControllerTest, EveryChannelReachesTheLevelOnceAndItsPlayEventFollowsTheOperation) {
    gm->LoadGame(game);
    SceneReady();
    gm->StartGame();
    gm->GameOver();
    gm->Revive();
    gm->GameWin();
    gm->QuitGame(true);
    // Each level call comes before its event. Load and quit have no event of their own, so ten
    // entries result from six calls and the scene-ready signal.
    std::vector<std::string> expected = {"load",   "start",        "event:Game_Start", "lose", "event:Game_Failed",
                                         "revive", "event:Game_Revive", "win", "event:Game_Completed", "quit"};
    EXPECT_EQ(log, expected);
    for (auto& e : scope.services.events) {
        EXPECT_EQ(e.param, "GameName");
        EXPECT_EQ(e.value, "Scream_Jump_Runner");
    }
}

TEST_F(GameControllerTest, ReplayBookkeepingAddsTheFirstLoadSilentlyAndLogsEveryLaterLoadOrReload) {
    gm->LoadGame(game);
    SceneReady();
    // The list keeps the name with its blanks, while the event value below has underscores in
    // their place.
    EXPECT_EQ(Passed(), std::vector<std::string>{"Scream Jump Runner"});
    EXPECT_FALSE(scope.services.Logged("Game_Replay"));

    gm->ReloadGame();  // replay
    SceneReady();
    EXPECT_EQ(scope.services.Count("Game_Replay"), 1);
    EXPECT_TRUE(scope.services.Logged("Game_Replay", "Scream_Jump_Runner"));
    // The replay is logged, but the name is not added a second time.
    EXPECT_EQ(Passed().size(), 1u);

    // Back to the game's own menu: its load neither logs nor adds; the replay after it logs.
    gm->QuitGame(false);
    SceneReady();
    EXPECT_EQ(scope.services.Count("Game_Replay"), 1);
    gm->ReloadGame();
    SceneReady();
    EXPECT_EQ(scope.services.Count("Game_Replay"), 2);
    EXPECT_EQ(Passed().size(), 1u);
}

TEST_F(GameControllerTest, PauseFreezesGameTimeAndResumeRestoresIt) {
    gm->LoadGame(game);
    SceneReady();
    gm->StartGame();
    gm->PauseGame();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    gm->ResumeGame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameControllerTest, WithoutACurrentGameTheNameIsEmptyAndNoLoadIsForwarded) {
    // The scene becomes ready without an earlier LoadGame, so there is no game to forward a load
    // for.
    SceneReady();
    EXPECT_TRUE(log.empty());
    gm->StartGame();
    // ASSERT stops the test here if no event came, since back() on an empty vector is undefined.
    // The event is still sent without a game, only with an empty value.
    ASSERT_TRUE(scope.services.Logged("Game_Start"));
    EXPECT_EQ(scope.services.events.back().value, "");
}

TEST(GameControllerThemes, ARandomThemeIsRaisedOnceBeforeTheFirstFrameOnlyWhenAsked) {
    for (bool random : {false, true}) {
        engine::testing::Harness h;
        std::vector<int> themes;
        GetAsset<IntEventChannelSO>("Tests.Theme")->OnEventRaised.Add([&](int t) { themes.push_back(t); });
        SceneManager::Register("Tests.ThemeScene", [random](Scene& s) {
            MakeGameController(s, [random](GameController& c) {
                c._randomThemes = random;
                c._themeCount = 3;
                c._onThemeChanged = GetAsset<IntEventChannelSO>("Tests.Theme");
            });
        });
        h.LoadScene("Tests.ThemeScene");
        // Several frames are run so that a theme raised again on a later frame would show up as a
        // second entry.
        h.RunFrames(3);
        if (!random) {
            EXPECT_TRUE(themes.empty());
        } else {
            ASSERT_EQ(themes.size(), 1u);
            // With _themeCount at 3 the valid themes are 0, 1 and 2; the count itself is out of
            // range.
            EXPECT_GE(themes[0], 0);
            EXPECT_LT(themes[0], 3);
        }
    }
}
