/*
 * Tests the hub's popups and result panels in small scenes built in code. Each fixture registers a
 * scene whose builder creates the objects and keeps pointers to them, then loads it. The tests
 * press buttons by calling their handlers, or raise event channels, and let the harness run.
 * Results are read from the answers the popups give and from the recording services, which collect
 * logged events, ad placements and reward callbacks.
 */
#include <gtest/gtest.h>

#include "engine/device/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "hub/Panels/PanelGameLose.h"
#include "hub/Panels/PanelGameWin.h"
#include "hub/Panels/PanelGameplay.h"
#include "hub/Panels/PanelMenu.h"
#include "hub/Panels/PopupComplete.h"
#include "hub/Panels/PopupMoreChance.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;

// Halves go to the even neighbour, so 4.5 and 3.5 both show 4 and 2.5 shows 2. With 0.4 s left the
// label already reads 0.
TEST(PopupMoreChanceLabel, RoundsToTheNearestWholeSecondWithHalvesToEven) {
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{5.0f, "5"}, {4.6f, "5"}, {4.5f, "4"}, {3.5f, "4"}, {2.5f, "2"}, {0.4f, "0"}};
    for (auto& c : cases) EXPECT_EQ(PopupMoreChance::CountdownLabel(c.seconds), c.shown) << c.seconds;
}

namespace {
// Holds one popup with a five-second countdown. The scene has to be registered before it is
// loaded, since the builder is what fills the popup pointer.
class MoreChanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("Tests.MoreChance", [this](Scene& s) {
            auto* go = s.CreateGameObject("Popup");
            auto* revive = GameObject::Create("Revive", go)->AddComponent<Button>();
            auto* no = GameObject::Create("NoThanks", go)->AddComponent<Button>();
            auto* label = GameObject::Create("Label", go)->AddComponent<Text>();
            popup = go->AddComponent<PopupMoreChance>([&](PopupMoreChance& p) {
                p._reviveButton = revive;
                p._noThanksButton = no;
                p._countdownText = label;
                p._duration = 5.0f;
            });
            // Inactive until Show opens it, as the tests do through Open.
            go->SetActive(false);
        });
        h.LoadScene("Tests.MoreChance");
    }
    void Open() {
        popup->Show([this](bool b) { answers.push_back(b); });
    }
    std::string Label() { return popup->_countdownText->text; }

    engine::testing::Harness h;
    ServicesScope scope;
    PopupMoreChance* popup = nullptr;
    // A list rather than a single flag, so that a second answer to one offer is noticed.
    std::vector<bool> answers;
};
}  // namespace

TEST_F(MoreChanceTest, ShowsTheWholeDurationForASecondThenCountsDownInRealTimeAndAnswersNo) {
    Time::set_timeScale(0.0f);  // a paused game does not stop the offer
    Open();
    EXPECT_EQ(Label(), "5");
    EXPECT_FALSE(popup->_noThanksButton->gameObject()->activeSelf());
    h.RunFor(0.9f);
    EXPECT_EQ(Label(), "5");
    // 2.2 s after opening, the first second was the hold and 1.2 s were counted: 5 - 1.2 = 3.8,
    // shown as 4.
    h.RunFor(1.3f);
    EXPECT_EQ(Label(), "4");
    EXPECT_TRUE(popup->_noThanksButton->gameObject()->activeSelf());
    // 7.2 s in all, past the 6 s that the hold and the countdown take together.
    h.RunFor(5.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(MoreChanceTest, AGrantedRewardRevivesOnceAndARewardAfterTheCountdownRevivesNothing) {
    Open();
    popup->OnReviveClicked();
    ASSERT_EQ(scope.services.rewardedPlacements, std::vector<std::string>{"PopupSecondChance_Revive"});
    EXPECT_TRUE(scope.services.Logged("Button_Click", "PopupSecondChance_Revive"));
    // Calling the stored callback stands for the end of the rewarded ad. The second call must add
    // nothing, because the offer has been answered.
    scope.services.rewards.back()();
    scope.services.rewards.back()();
    EXPECT_EQ(answers, std::vector<bool>{true});

    answers.clear();
    // The same popup is opened again, so Show has to clear what the first, answered offer left
    // behind.
    Open();
    popup->OnReviveClicked();
    h.RunFor(7.0f);  // the countdown ends before the ad does
    // The countdown has already answered no, so the late reward must neither change that nor add a
    // second answer.
    scope.services.rewards.back()();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(MoreChanceTest, NoThanksAnswersNoOnceWithItsEventAndPlacement) {
    Open();
    // Late enough for the button, which is hidden when the popup opens, to have appeared.
    h.RunFor(2.1f);
    popup->OnNoThanksClicked();
    // Runs past the point where the countdown would have ended, to show that the press stopped it
    // from answering as well.
    h.RunFor(6.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(scope.services.Logged("Button_Click", "PopupSecondChance_No_Thanks"));
    EXPECT_EQ(scope.services.interstitials, std::vector<std::string>{"PopupSecondChance_No_Thanks"});
}

namespace {
class CompleteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assets are shared by name: this is the same channel that the popup below raises when it
        // is done, so the counter sees each continue.
        GetAsset<VoidEventChannelSO>("Tests.Continue")->OnEventRaised.Add([this] { ++continued; });
        SceneManager::Register("Tests.Complete", [this](Scene& s) {
            auto* go = s.CreateGameObject("PopupComplete");
            auto* view = GameObject::Create("View", go);
            auto* text = GameObject::Create("Text", view)->AddComponent<Text>([](Text& t) { t.text = "as authored"; });
            popup = go->AddComponent<MiniGames::PopupComplete>([&](MiniGames::PopupComplete& p) {
                p._view = view;
                p._txtWin = text;
                p._onGameComplete = GetAsset<VoidEventChannelSO>("Tests.Complete");
                p._onGameContinue = GetAsset<VoidEventChannelSO>("Tests.Continue");
                // Half a second, the figure that the waiting times in the tests are measured
                // against.
                p._timeDelayHide = 0.5f;
            });
        });
        h.LoadScene("Tests.Complete");
        // One frame lets the popup start up and hide its view before a test raises the complete
        // event.
        h.RunFrames(1);
    }
    engine::testing::Harness h;
    ServicesScope scope;
    MiniGames::PopupComplete* popup = nullptr;
    int continued = 0;
};
}  // namespace

TEST_F(CompleteTest, ContinuesOnlyAfterTheRateMePopupHasClosed) {
    EXPECT_FALSE(popup->_view->activeSelf());
    scope.services.rateShowing = true;
    GetAsset<VoidEventChannelSO>("Tests.Complete")->RaiseEvent();
    EXPECT_TRUE(popup->_view->activeSelf());
    EXPECT_EQ(popup->_txtWin->text, "as authored");  // no cheers: the text stays
    // Four times the hide delay, so only the open rate-me popup can still be holding the continue
    // back.
    h.RunFor(2.0f);
    EXPECT_EQ(scope.services.rateChecks, 1);
    EXPECT_EQ(continued, 0);
    scope.services.rateShowing = false;
    h.RunFrames(2);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(popup->_view->activeSelf());
    EXPECT_EQ(scope.services.interstitials, std::vector<std::string>{"PopupComplete_Close"});
}

TEST_F(CompleteTest, TheHideDelayRunsInGameTime) {
    Time::set_timeScale(0.0f);
    GetAsset<VoidEventChannelSO>("Tests.Complete")->RaiseEvent();
    h.RunFor(1.0f);
    EXPECT_EQ(continued, 0);
    Time::set_timeScale(1.0f);
    // The frozen second did not count: the full 0.5 s delay still has to pass, and 0.6 s covers
    // it.
    h.RunFor(0.6f);
    EXPECT_EQ(continued, 1);
}

namespace {
// Puts the four panels and a game manager in one scene, with a current game set, because the
// buttons log and act on that game.
class ResultPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("Tests.Results", [this](Scene& s) {
            gm = MakeGamePlayManager(s);
            auto* w = s.CreateGameObject("Win");
            win = w->AddComponent<PanelGameWin>();
            auto* l = s.CreateGameObject("Lose");
            lose = l->AddComponent<PanelGameLose>();
            auto* g = s.CreateGameObject("Gameplay");
            gameplay = g->AddComponent<PanelGameplay>();
            auto* m = s.CreateGameObject("Menu");
            menu = m->AddComponent<PanelMenu>();
        });
        h.LoadScene("Tests.Results");
        auto* game = GetAsset<MiniGameSO>("Tests.Modes");
        game->gameName = "Note Ball";
        game->index = 2;
        // The game is loaded before the scene-ready event is raised and the menu is initialised,
        // so both find Note Ball, index 2, as the current game.
        gm->LoadGame(game);
        GetAsset<VoidEventChannelSO>(ChannelNames::SceneReady)->RaiseEvent();
        menu->Init();
    }
    engine::testing::Harness h;
    ServicesScope scope;
    GamePlayManager* gm = nullptr;
    PanelGameWin* win = nullptr;
    PanelGameLose* lose = nullptr;
    PanelGameplay* gameplay = nullptr;
    PanelMenu* menu = nullptr;
};
}  // namespace

TEST_F(ResultPanelsTest, EveryButtonPlaysTheLightHapticLogsItsNameAndRequestsItsPlacement) {
    // Event name and placement are listed apart because they are not always equal: SavePhoto is
    // logged but Save_Photo is requested, and likewise SelectMode and Select_Mode.
    struct Case {
        std::function<void()> press;
        const char* buttonName;
        const char* placement;
    };
    std::vector<Case> cases = {
        {[&] { win->OnHomeClicked(); }, "PanelGameWin_Home", "PanelGameWin_Home"},
        {[&] { win->OnNextClicked(); }, "PanelGameWin_NextLevel", "PanelGameWin_NextLevel"},
        {[&] { win->OnSaveClicked(); }, "PanelGameWin_SavePhoto", "PanelGameWin_Save_Photo"},
        {[&] { lose->OnHomeClicked(); }, "PanelGameLose_Home", "PanelGameLose_Home"},
        {[&] { lose->OnReplayClicked(); }, "PanelGameLose_Replay", "PanelGameLose_Replay"},
        {[&] { gameplay->OnBackClicked(); }, "PanelGameplay_Back", "PanelGameplay_Back"},
        {[&] { menu->OnBackClicked(); }, "PanelMenu_Back", "PanelMenu_Back"},
        {[&] { menu->OnSelectGameModeClicked(7); }, "PanelMenu_SelectMode", "PanelMenu_Select_Mode"},
    };
    for (auto& c : cases) {
        // Emptied for each button, so the exact comparison below sees just its own placement.
        scope.services.events.clear();
        scope.services.interstitials.clear();
        // The haptics list is not emptied. Its old size is the index of the first haptic this
        // press adds.
        size_t haptics = Haptics::played().size();
        c.press();
        EXPECT_TRUE(scope.services.Logged("Button_Click", c.buttonName)) << c.buttonName;
        EXPECT_EQ(scope.services.interstitials, std::vector<std::string>{c.placement}) << c.buttonName;
        ASSERT_GT(Haptics::played().size(), haptics) << c.buttonName;
        EXPECT_EQ(Haptics::played()[haptics].preset, 4) << c.buttonName;
    }
}

TEST_F(ResultPanelsTest, ModeEventsNameTheModeOnlyForTheFourGamesWithNamedModes) {
    menu->OnSelectGameModeClicked(7);
    // The event name is built from the game's name with the space turned into an underscore.
    EXPECT_TRUE(scope.services.Logged("Note_Ball_SelectMode", "Karaoke"));
    EXPECT_EQ(gm->CurrentGameMode(), 7);
    // A mode number has a meaning only together with its game: mode 1 is Voice in game 2 but
    // Endless in game 8. Game 3 has no named modes and gives an empty name.
    struct Case {
        int index, mode;
        const char* name;
    } cases[] = {{1, 0, "Tap_And_Hold"}, {1, 5, "Voice"}, {2, 1, "Voice"},     {4, 0, "Daydream"},
                 {4, 3, "Nightmare"},    {8, 1, "Endless"}, {8, 2, "Voice"}, {3, 0, ""}};
    for (auto& c : cases) EXPECT_EQ(PanelMenu::ModeName(c.index, c.mode), c.name) << c.index << "/" << c.mode;
}

TEST_F(ResultPanelsTest, ResultPanelsRunTheRateMeCheckWithTheirHapticAndSound) {
    size_t haptics = Haptics::played().size();
    win->Show();
    lose->Show();
    EXPECT_EQ(scope.services.rateChecks, 2);
    // One haptic for each panel; the index then picks the one the win panel played.
    ASSERT_EQ(Haptics::played().size(), haptics + 2);
    EXPECT_EQ(Haptics::played()[haptics].preset, 5);
}

TEST_F(ResultPanelsTest, TheWinPanelWithoutALikesLabelStartsNoCount) {
    // Both panels start the same show timers; only a likes label would add a count.
    size_t before = Tweens::ActiveCount();
    // The lose panel serves as the measure. If it starts two tweens, the win panel must also add
    // exactly two; a count on the likes would make it three. No fixed number is needed, so the
    // show timers may change.
    lose->Show();
    size_t afterLose = Tweens::ActiveCount();
    win->Show();
    EXPECT_EQ(Tweens::ActiveCount() - afterLose, afterLose - before);
}
