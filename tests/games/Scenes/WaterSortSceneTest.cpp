/*
 * Plays the water puzzle by tapping bottles and checks the rules held in rack against the bottles
 * drawn on screen. A first tap picks a source and a second one pours, after which the pour runs
 * over many frames; tests that need its end wait for AtRest. Rebuilding a level replaces the
 * bottles, so B looks them up anew at each call. Levels count from 0 in the data and from 1 in the
 * label.
 */
#include <gtest/gtest.h>

#include "engine/persist/SaveStore.h"
#include "games/puzzle/WaterSort/WaterSortController.h"
#include "games/puzzle/WaterSort/WaterSortScene.h"
#include "tests/games/Scenes/PlaySceneKit.h"

using namespace MiniGames::WaterSort;

namespace {
// Level 1: A = red, blue, red, red (top first), B empty, C = red, blue, blue, blue.
struct WaterSortPlay : PlaySceneKit {
    WaterSortPlay() : PlaySceneKit(&BuildWaterSortScene, "Water Sort") {
        h.RunUntil([&] { return Playing(); }, 2.0f);
    }
    WaterSortController* C() { return Find<WaterSortController>(); }
    Bottle* B(int i) { return C()->player->bottles[i].get(); }
    void TapBottle(int i) {
        engine::Vector3 p = B(i)->transform()->position();
        // The world origin lies at the screen centre (540, 960) and one unit is 100 pixels, so a
        // bottle at (1.5, -2) is tapped at (690, 760). Reading the position at the tap finds a
        // raised bottle where it now stands.
        h.Tap({540 + p.x * 100, 960 + p.y * 100});
    }
    void Pour(int from, int to) {
        TapBottle(from);
        TapBottle(to);
    }
    // Both sides must be done, the drawn bottles and the rack's own record of pours. Null
    // references are skipped.
    bool AtRest() {
        for (auto& b : C()->player->bottles)
            if (b && b->IsPouring()) return false;
        return !C()->player->rack.HasPoursRunning();
    }
    int Layers(int i) { return C()->player->rack.bottles()[i].numberOfColorsInBottle; }
};
}  // namespace

TEST(WaterSortScene, TappedPoursWinTheLevelAndTheNextLevelIsBuiltWithAFreshSelection) {
    WaterSortPlay play;
    ASSERT_TRUE(play.Playing());
    // An empty bottle can be picked but does not rise, and pours nothing.
    float y = play.B(1)->transform()->position().y;
    play.TapBottle(1);
    EXPECT_FLOAT_EQ(play.B(1)->transform()->position().y, y);
    // This completes a pour whose source is the empty bottle, so no layer moves. It must also end
    // the selection, or the next tap on bottle 0 would not pick it.
    play.TapBottle(0);
    EXPECT_EQ(play.Layers(0), 4);
    EXPECT_FALSE(play.B(0)->IsPouring());

    // A picked bottle rises and drops back when picked again.
    float y0 = play.B(0)->transform()->position().y;
    play.TapBottle(0);
    EXPECT_EQ(play.C()->player->rack.FirstBottle(), 0);
    EXPECT_NEAR(play.B(0)->transform()->position().y, y0 + play.C()->player->bottleUp, 1e-4f);
    play.TapBottle(0);
    EXPECT_NEAR(play.B(0)->transform()->position().y, y0, 1e-4f);

    // A's top red goes to B; C's red joins it, leaving C three blues; A's blue fills C; A's last
    // two reds move together and fill B. Waiting after each pour keeps them from overlapping.
    for (auto [from, to] : {std::pair{0, 1}, {2, 1}, {0, 2}, {0, 1}}) {
        play.Pour(from, to);
        ASSERT_TRUE(play.h.RunUntil([&] { return play.AtRest(); }, 6.0f));
    }
    ASSERT_TRUE(play.h.RunUntil([&] { return play.gm->StateGame() == TypeStateGame::GameWin; }, 0.2f));
    // The table is indexed by the number of layers, so entry 4 is the full bottle.
    EXPECT_FLOAT_EQ(play.B(1)->Fill(), play.B(1)->tables.fillOrderValues[4]);
    EXPECT_FALSE(play.B(1)->hitbox->enabled()) << "a bottle filled with one colour takes no more taps";
    ASSERT_TRUE(play.h.RunUntil([] { return PlaySceneKit::CompleteShown(); }, 2.0f));
    // The next level's index is already stored while the popup shows, before play resumes.
    EXPECT_EQ(engine::SaveStore::Default().Load<nlohmann::json>(WaterSortController::KEY, {}).value("curLevel", -1), 1);

    ASSERT_TRUE(play.h.RunUntil([&] { return play.Playing(); }, 5.0f));
    EXPECT_EQ(play.C()->Data.curLevel, 1);
    EXPECT_EQ(play.C()->player->rack.FirstBottle(), -1);
    EXPECT_EQ(play.C()->uiTimeLevel->tmpLevel->text, "Level 2");
    EXPECT_EQ(play.C()->uiTimeLevel->goActiveHearts.size(), 2u);
}

TEST(WaterSortScene, TwoPoursIntoOneBottleFillItToTheLayersItReallyGot) {
    WaterSortPlay play;
    play.Pour(0, 1);
    play.h.RunFrames(3);  // the first pour is still on its way
    // B gets one red from A and one from C. Its fill must end at entry 2 although the pours
    // overlap, while A keeps three layers.
    play.Pour(2, 1);
    EXPECT_TRUE(play.B(2)->IsPouring());
    ASSERT_TRUE(play.h.RunUntil([&] { return play.AtRest(); }, 8.0f));
    EXPECT_EQ(play.Layers(1), 2);
    EXPECT_FLOAT_EQ(play.B(1)->Fill(), play.B(1)->tables.fillOrderValues[2]);
    EXPECT_FLOAT_EQ(play.B(0)->Fill(), play.B(0)->tables.fillOrderValues[3]);
    EXPECT_EQ(play.B(1)->ShownColors()[1], play.B(1)->ShownColors()[0]);
}

TEST(WaterSortScene, APourCutShortByARebuildEndsWithItsBottles) {
    WaterSortPlay play;
    play.Pour(0, 1);
    play.h.RunFor(0.6f);
    ASSERT_TRUE(play.B(0)->IsPouring());
    // This reference turns false once its bottle is destroyed, which a raw pointer could not show,
    // so it is taken before the reload.
    engine::Ref<Bottle> old(play.B(0));
    play.C()->ReloadLevel();
    // Gives steps left over from the old pour time to reach the new bottles, which must still hold
    // 4 and 0 layers.
    play.h.RunFor(3.0f);
    EXPECT_FALSE(old);
    EXPECT_TRUE(play.AtRest());
    EXPECT_EQ(play.Layers(0), 4);
    EXPECT_EQ(play.Layers(1), 0);
    // The new bottles play as usual.
    play.Pour(0, 1);
    ASSERT_TRUE(play.h.RunUntil([&] { return play.AtRest(); }, 6.0f));
    EXPECT_EQ(play.Layers(1), 1);
}

TEST(WaterSortScene, TimeOutsCostAHeartAndReplayTheLevelUntilTheLastOneLoses) {
    WaterSortPlay play;
    play.Pour(0, 1);
    // Runs just past one time-out: a heart is spent and the first pour is undone, but play goes
    // on. The second wait below uses up the last heart.
    play.h.RunFor(61.0f);
    EXPECT_EQ(play.C()->curHeart, 1);
    EXPECT_EQ(play.Layers(1), 0) << "the level starts again";
    EXPECT_TRUE(play.Playing());
    play.h.RunFor(60.5f);
    EXPECT_EQ(play.gm->StateGame(), TypeStateGame::GameOver);
    // The state turns to game over first and the panels swap within this wait.
    play.h.RunFor(0.6f);
    EXPECT_TRUE(PlaySceneKit::Shown(PlaySceneKit::Find<PanelGameLose>()));
    EXPECT_FALSE(PlaySceneKit::Shown(PlaySceneKit::Find<PanelGameplay>()));
}
