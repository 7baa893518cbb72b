/*
 * Walks the whole road of a player with the real scenes: from the hub into a game, through win,
 * next, lose and replay, and back home. SetUp loads the persistent managers, puts a catalogue with
 * a single test game in place and asks for the hub through the load channel. The tests then tap
 * buttons at their place on the screen and wait, with a time limit, until the expected panel is
 * shown and the loader is idle. The test game notes each call it gets, which gives the order to
 * check at the end.
 */
#include <gtest/gtest.h>

#include "engine/persist/SaveStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/Manager/CommonSaveVariable.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "framework/SceneManagement/GameplaySO.h"
#include "framework/SceneManagement/SceneLoader.h"
#include "framework/SceneManagement/SceneNames.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Catalogue/PanelSelectMiniGames.h"
#include "hub/Catalogue/UIMiniGame.h"
#include "hub/HubContent.h"
#include "hub/Panels/PanelGameLose.h"
#include "hub/Panels/PanelGameWin.h"
#include "hub/Panels/PanelGameplay.h"
#include "framework/UI/UIController.h"
#include "tests/hub/HubTestKit.h"
#include "tests/hub/TestMiniGame.h"

using namespace engine;

namespace {
Vector2 Center(Component* c) {
    // The cast is unchecked, so this is only for components on UI objects, whose transform is a
    // RectTransform.
    Rect r = static_cast<RectTransform*>(c->transform())->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

class RoadTest : public ::testing::Test {
protected:
    RoadTest() : h(Options()) {}
    // Static because it is called while the harness member is being constructed, before the
    // fixture is complete.
    static engine::testing::Harness::Options Options() {
        engine::testing::Harness::Options o;
        o.render = true;  // the captures read the rendered frame
        return o;
    }
    void SetUp() override {
        framework::RegisterScenes();
        hub::RegisterScenes();
        record = TestMiniGame::Register();
        TestMiniGame::calls.clear();
        // Comes before the hub request below, which is only an event and needs a loader that is
        // already listening.
        h.LoadScene(SceneNames::PersistentManagers);
        // The catalogue with the test game in it, kept across scenes (the hub's own copy steps aside).
        auto* go = GameObject::Create("MiniGamesConfig");
        config = go->AddComponent<MiniGamesConfig>([](MiniGamesConfig& c) { c._isPersistent = true; });
        config->MiniGames.clear();  // only the test game, whatever records the assets hold
        config->MiniGames.emplace_back(record);
        auto* hubSo = GetAsset<GameplaySO>(SceneNames::Hub);
        GetAsset<LoadEventChannelSO>(ChannelNames::LoadGameplay)->RaiseEvent(hubSo, false, true);
        ASSERT_TRUE(h.RunUntil([&] { return Ready<PanelSelectMiniGames>(); }, 10.0f));
    }
    bool Idle() {
        // Without a loader the answer is no, so a wait cannot end before the managers are there.
        auto* loader = FindObjectOfType<SceneLoader>();
        return loader && !loader->IsLoading();
    }
    template <class P>
    bool Ready() {
        // Being shown is not enough: a panel can be up while the loader is still working, and a
        // tap would then come too early.
        auto* p = FindObjectOfType<P>();
        return p && p->IsShow() && Idle();
    }
    template <class P>
    P* Panel() {
        // Asks the registry rather than searching the scene, which also gives a hidden panel, such
        // as the gameplay panel after a win. Null while no registry exists.
        auto* ui = UIController::I();
        return ui ? ui->Get<P>() : nullptr;
    }
    bool InGame() {
        // A reload keeps the scene's name, so the idle loader is needed as well to tell that it
        // has finished.
        Scene* s = SceneManager::GetActiveScene();
        return s && s->name() == TestMiniGame::kScene && Idle();
    }

    engine::testing::Harness h;
    ServicesScope scope;
    MiniGameSO* record = nullptr;
    MiniGamesConfig* config = nullptr;
};
}  // namespace

TEST_F(RoadTest, HubToAPlayAndBackThroughWinNextLoseReplayAndHome) {
    auto* panel = FindObjectOfType<PanelSelectMiniGames>();
    ASSERT_EQ(panel->Cells().size(), 1u);
    UIMiniGame* cell = panel->Cells()[0].get();
    EXPECT_EQ(cell->_gameNameText->text, "TEST GAME");

    // A tap on the cell loads the game.
    h.RunFrames(2);
    h.Tap(Center(cell));
    // Events carry the name with an underscore, while the saved name keeps its space.
    EXPECT_TRUE(scope.services.Logged("Select_Game", "Test_Game"));
    EXPECT_EQ(scope.services.interstitials.back(), "PanelHome_SelectGame");
    EXPECT_EQ(CommonSaveVariable::NameMinigameJustPlay(), "Test Game");
    ASSERT_TRUE(h.RunUntil([&] { return InGame() && Ready<PanelGameplay>(); }, 10.0f));
    EXPECT_EQ(TestMiniGame::calls, std::vector<std::string>{"load"});

    // Start, win: the capture reaches the win panel, which shows after the game's wait.
    h.Tap(Center(GameObject::Find("Start")->GetComponent<Button>()));
    EXPECT_EQ(GamePlayManager::I()->StateGame(), TypeStateGame::Playing);
    EXPECT_TRUE(scope.services.Logged("Game_Start", "Test_Game"));
    GamePlayManager::I()->GameWin();
    ASSERT_TRUE(h.RunUntil([&] { return Ready<PanelGameWin>(); }, 3.0f));
    auto* win = Panel<PanelGameWin>();
    ASSERT_NE(win->Texture(), nullptr);
    EXPECT_EQ(win->Texture()->width(), Screen::width());
    EXPECT_EQ(win->Texture()->height(), Screen::height());
    EXPECT_EQ(win->Texture()->GetPixel(Screen::width() / 2, 40).a, 1.0f);  // a real frame, not an empty texture
    EXPECT_FALSE(Panel<PanelGameplay>()->IsShow());

    // Next: the scene reloads and the game builds its level again.
    h.Tap(Center(win->_nextButton.get()));
    // The gameplay panel was hidden by the win, so this wait cannot be met by the old level; it
    // has to be shown again first.
    ASSERT_TRUE(h.RunUntil([&] { return InGame() && Ready<PanelGameplay>(); }, 10.0f));
    EXPECT_EQ(TestMiniGame::calls.back(), "reload");
    EXPECT_EQ(scope.services.Count("Game_Replay"), 1);

    // Lose, replay, lose again, home.
    for (int round = 0; round < 2; ++round) {
        // Called directly instead of tapping Start, which the first play has already covered.
        GamePlayManager::I()->StartGame();
        GamePlayManager::I()->GameOver();
        ASSERT_TRUE(h.RunUntil([&] { return Ready<PanelGameLose>(); }, 3.0f));
        auto* lose = Panel<PanelGameLose>();
        // The first loss is replayed and the second goes home, so both buttons of the lose panel
        // are used.
        if (round == 0) {
            h.Tap(Center(lose->_replayButton.get()));
            ASSERT_TRUE(h.RunUntil([&] { return InGame() && Ready<PanelGameplay>(); }, 10.0f));
        } else {
            h.Tap(Center(lose->_homeButton.get()));
        }
    }
    ASSERT_TRUE(h.RunUntil([&] { return Ready<PanelSelectMiniGames>(); }, 10.0f));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneNames::Hub);
    // One load for the whole visit, a reload for Next and another for Replay, and a quit only on
    // going home.
    EXPECT_EQ(TestMiniGame::calls, (std::vector<std::string>{"load", "start", "win", "reload", "start", "lose",
                                                             "reload", "start", "lose", "quit"}));
    EXPECT_EQ(scope.services.Count("Game_Failed"), 2);
    // Next and Replay both log a replay: one each makes two.
    EXPECT_EQ(scope.services.Count("Game_Replay"), 2);
    // Only the won game is stored, once and under its plain name; the two losses after it do not
    // take it out.
    EXPECT_EQ(SaveStore::Default().Load<std::vector<std::string>>("passed_levels", {}),
              std::vector<std::string>{"Test Game"});
    // The hub was loaded twice, yet a single catalogue remains.
    EXPECT_EQ(FindObjectsOfType<MiniGamesConfig>().size(), 1u);
}

TEST_F(RoadTest, AFavouriteHeartOnACellRemovesTheFavourite) {
    auto* panel = FindObjectOfType<PanelSelectMiniGames>();
    UIMiniGame* cell = panel->Cells()[0].get();
    EXPECT_FALSE(cell->_favorButton->gameObject()->activeSelf());
    config->SaveFavoriteGame(TestMiniGame::kName);
    // Saving alone does not redraw the cell; it is initialised again to pick up the new favourite.
    cell->Init(record);
    EXPECT_TRUE(cell->_favorButton->gameObject()->activeSelf());
    cell->OnFavorClicked();
    EXPECT_FALSE(config->IsFavorited(TestMiniGame::kName));
    EXPECT_FALSE(cell->_favorButton->gameObject()->activeSelf());
    // The mark is back to -1, the value for a game that is not a favourite.
    EXPECT_EQ(cell->TimeMarkFavorite(), -1);
}
