/*
 * Plays the bottle game's rules as plain data, with no scene and no animation. BottleLiquid holds
 * up to four layers, and BottleRack turns a first tap into a selection and a second into a pour.
 * The layers move as soon as a pour starts; FinishPour, called with the pour's id, marks the end
 * of its animation and is what lets a bottle finish or the level be won. The last tests cover
 * level numbering, the JSON record and the placing of bottles.
 */
#include <gtest/gtest.h>

#include "games/puzzle/WaterSort/BottleLayout.h"
#include "games/puzzle/WaterSort/BottleRack.h"
#include "games/puzzle/WaterSort/LevelOrderSO.h"

using namespace MiniGames::WaterSort;
using engine::Color;

namespace {
const Color R = Color::FromHex("#E53935");
const Color B = Color::FromHex("#1E88E5");
const Color G = Color::FromHex("#43A047");

// A level from bottles listed top layer first.
LevelData Level(std::vector<std::vector<Color>> bottles) {
    LevelData l;
    for (auto& b : bottles) l.bottleDatas.push_back(BottleData{b});
    return l;
}

// Fills a bottle without a rack, from the same top-first order the level records use.
BottleLiquid Liquid(std::vector<Color> topFirst) {
    BottleLiquid b;
    b.SetColors(BottleData{topFirst});
    return b;
}
}  // namespace

TEST(WaterSortBottle, LayersAreStoredBottomFirstAndTheTopRunCountsEqualLayersFromTheTop) {
    // Stored from the bottom this is R, B, R, R. The top run is 2, because the blue layer cuts off
    // the lowest red.
    auto b = Liquid({R, R, B, R});
    EXPECT_EQ(b.numberOfColorsInBottle, 4);
    EXPECT_EQ(b.bottleColors[0], R);
    EXPECT_EQ(b.bottleColors[1], B);
    EXPECT_EQ(b.topColor, R);
    EXPECT_EQ(b.numberOfTopColorLayer, 2);
    // The index is 3 minus the layers left once the top run is out: 4 - 2 = 2 left gives 1.
    EXPECT_EQ(b.rotationIndex, 2 - 4 + 3);

    auto partial = Liquid({G});
    // Slots above the liquid hold the clear colour.
    EXPECT_EQ(partial.bottleColors[1], Color::clear());
    EXPECT_EQ(partial.numberOfTopColorLayer, 1);

    // Only the first four entries of a record are layers.
    auto overlong = Liquid({R, R, R, R, B});
    EXPECT_EQ(overlong.numberOfColorsInBottle, 4);
    EXPECT_TRUE(overlong.IsComplete());
    // Complete means either empty or four layers of one colour, so three equal layers are not
    // enough.
    EXPECT_TRUE(Liquid({}).IsComplete());
    EXPECT_FALSE(Liquid({R, R, R}).IsComplete());
}

TEST(WaterSortBottle, FillCheckNeedsRoomAndAnExactlyEqualTopColour) {
    Color almostRed = R;
    // Colours are compared exactly, so even one step of 1/255 in red makes a different colour.
    almostRed.r -= 1.0f / 255.0f;
    struct Case {
        std::vector<Color> target;
        Color pour;
        bool accepted;
    } cases[] = {
        {{}, R, true},
        {{R, B}, R, true},
        {{R, R, R, B}, R, false},  // full
        {{B}, R, false},
        {{R}, almostRed, false},  // one channel one step off
    };
    for (auto& c : cases) EXPECT_EQ(Liquid(c.target).FillBottleCheck(c.pour), c.accepted);
}

TEST(WaterSortRack, APourMovesAsMuchOfTheTopRunAsTheTargetHasRoomFor) {
    BottleRack rack;
    rack.Build(Level({{R, R, R, B}, {R, G}}));
    EXPECT_EQ(rack.Tap(0).outcome, BottleRack::TapOutcome::Selected);
    auto r = rack.Tap(1);
    ASSERT_EQ(r.outcome, BottleRack::TapOutcome::PourStarted);
    // The run is three reds but the target has room for two, so the smaller number moves and one
    // red stays above the blue.
    EXPECT_EQ(r.pour->layers, 2);
    EXPECT_EQ(r.pour->color, R);
    // The tilt follows the two layers poured, not the run of three, and uses the count from before
    // the pour.
    EXPECT_EQ(r.pour->rotationIndex, 2 - 4 + 3);
    const auto& s = rack.bottles()[0];
    EXPECT_EQ(s.numberOfColorsInBottle, 2);
    EXPECT_EQ(s.topColor, R);
    EXPECT_EQ(s.numberOfTopColorLayer, 1);
    EXPECT_EQ(rack.bottles()[1].numberOfColorsInBottle, 4);
    // The target now holds four layers, but the green one at its bottom keeps it from being four
    // of one colour, and the flag stays false.
    EXPECT_TRUE(r.pour->targetEndsFull == false);
}

TEST(WaterSortRack, SelectionTapsRiseDropAndClear) {
    BottleRack rack;
    rack.Build(Level({{R, B}, {}, {B}}));

    auto sel = rack.Tap(0);
    EXPECT_EQ(sel.outcome, BottleRack::TapOutcome::Selected);
    // This flag says whether a bottle has to rise or drop on screen for this tap.
    EXPECT_TRUE(sel.moves);
    auto again = rack.Tap(0);
    EXPECT_EQ(again.outcome, BottleRack::TapOutcome::Deselected);
    EXPECT_TRUE(again.moves);
    EXPECT_EQ(rack.FirstBottle(), -1);

    rack.Tap(0);
    // An index of -1 is a tap that hit no bottle.
    auto nothing = rack.Tap(-1);
    EXPECT_EQ(nothing.outcome, BottleRack::TapOutcome::DeselectedAll);
    // The result names the bottle that drops back; there is no tapped one.
    EXPECT_EQ(nothing.bottle, 0);
    EXPECT_TRUE(nothing.moves);

    // Blue onto a red top is refused and the first bottle drops back.
    rack.Tap(2);
    auto refused = rack.Tap(0);
    EXPECT_EQ(refused.outcome, BottleRack::TapOutcome::PourRefused);
    // Here too it is the first bottle, 2, and not the tapped one, 0.
    EXPECT_EQ(refused.bottle, 2);
    EXPECT_TRUE(refused.moves);
    EXPECT_EQ(rack.FirstBottle(), -1);

    rack.isActive = false;
    EXPECT_EQ(rack.Tap(0).outcome, BottleRack::TapOutcome::Ignored);
}

TEST(WaterSortRack, AnEmptyBottleCanBePickedButPoursNothing) {
    BottleRack rack;
    rack.Build(Level({{}, {R}, {}}));
    auto sel = rack.Tap(0);
    EXPECT_EQ(sel.outcome, BottleRack::TapOutcome::Selected);
    EXPECT_FALSE(sel.moves);  // it does not rise
    // Bottle 2 is empty and would take any colour, so the refusal comes from the source having
    // nothing to give. Nothing rose, so nothing has to drop.
    auto r = rack.Tap(2);
    EXPECT_EQ(r.outcome, BottleRack::TapOutcome::PourRefused);
    EXPECT_FALSE(r.moves);
    EXPECT_FALSE(rack.HasPoursRunning());
    EXPECT_EQ(rack.bottles()[2].numberOfColorsInBottle, 0);
}

TEST(WaterSortRack, PoursChosenWhileOthersRunIntoTheSameBottleSeeItsTakenRoom) {
    BottleRack rack;
    rack.Build(Level({{R, R, R, B}, {R, R, G}, {R}, {B}}));
    rack.Tap(0);
    auto first = rack.Tap(2);  // three reds into the bottle of one red
    ASSERT_TRUE(first.pour);
    EXPECT_EQ(first.pour->layers, 3);
    // The target is full before the first animation ends: the next pour is refused.
    rack.Tap(1);
    // The refusal also clears the selection, so the next tap on this bottle is a first pick again.
    EXPECT_EQ(rack.Tap(2).outcome, BottleRack::TapOutcome::PourRefused);
    // A bottle receiving a pour cannot be picked to pour from.
    EXPECT_EQ(rack.Tap(2).outcome, BottleRack::TapOutcome::Ignored);
    for (auto& b : rack.bottles()) EXPECT_LE(b.numberOfColorsInBottle, BottleLiquid::Capacity);
}

TEST(WaterSortRack, TwoRunningPoursIntoOneBottleShareItsRoomAndColour) {
    BottleRack rack;
    rack.Build(Level({{R, B}, {R, G}, {R, R}, {B}}));
    rack.Tap(0);
    auto a = rack.Tap(2);
    rack.Tap(1);
    auto b = rack.Tap(2);
    ASSERT_TRUE(a.pour && b.pour);
    // The count already includes the red from the first pour, though its animation has not ended:
    // 2 + 1 = 3, and this pour makes 4.
    EXPECT_EQ(b.pour->targetCountBefore, 3);
    EXPECT_TRUE(b.pour->targetEndsFull);

    rack.FinishPour(a.pour->id);
    EXPECT_FALSE(rack.bottles()[2].IsFinished);  // a pour is still on its way in
    rack.FinishPour(b.pour->id);
    EXPECT_TRUE(rack.bottles()[2].IsFinished);
    // A finished bottle cannot be hit: a tap on it clears the selection.
    rack.Tap(3);
    EXPECT_EQ(rack.Tap(2).outcome, BottleRack::TapOutcome::DeselectedAll);
}

TEST(WaterSortRack, APouringBottleCannotBeHitAndTheWinWaitsForThePour) {
    BottleRack rack;
    rack.Build(Level({{R, R}, {R, R}, {B, B, B, B}}));
    rack.Tap(0);
    auto p = rack.Tap(1);
    ASSERT_TRUE(p.pour);
    // By their layers the bottles are already empty, four reds and four blues. Only the running
    // pour holds the win back.
    EXPECT_FALSE(rack.CheckWin());
    // The tap passes through the pouring bottle as if it hit nothing, and gives this outcome even
    // with no selection to clear.
    EXPECT_EQ(rack.Tap(0).outcome, BottleRack::TapOutcome::DeselectedAll);
    rack.FinishPour(p.pour->id);
    EXPECT_TRUE(rack.CheckWin());
    // A bottle that started four of one colour is complete but still playable.
    EXPECT_FALSE(rack.bottles()[2].IsFinished);
    EXPECT_EQ(rack.Tap(2).outcome, BottleRack::TapOutcome::Selected);
}

TEST(WaterSortRack, RebuildingDropsTheSelectionAndThePoursOfTheOldBottles) {
    BottleRack rack;
    auto level = Level({{R, B}, {R}, {B}});
    rack.Build(level);
    rack.Tap(0);
    auto p = rack.Tap(1);
    ASSERT_TRUE(p.pour);
    // Leaves both a running pour and a selection behind, so the rebuild has each of them to drop.
    rack.Tap(2);
    ASSERT_EQ(rack.FirstBottle(), 2);

    rack.Build(level);
    EXPECT_EQ(rack.FirstBottle(), -1);
    EXPECT_FALSE(rack.HasPoursRunning());
    // The old pour's end changes nothing on the new bottles.
    rack.FinishPour(p.pour->id);
    // The old id must match no pour here; counting it would take this bottle's number of incoming
    // pours below 0.
    EXPECT_EQ(rack.bottles()[1].CountBottleFocusing, 0);
    EXPECT_EQ(rack.Tap(0).outcome, BottleRack::TapOutcome::Selected);
}

TEST(WaterSortLevels, LevelNumbersPastTheEndLoopFromStartLoop) {
    LevelOrderSO order;
    order.startLoop = 3;
    for (int i = 0; i < 10; ++i) order.levelDatas.push_back(LevelData{i, 60, {}});
    // Outside the list the index is (level + startLoop) modulo the count. With 10 levels and a
    // startLoop of 3, level 10 gives 13 mod 10 = 3, level 17 gives 20 mod 10 = 0, and -1 gives 2.
    std::pair<int, int> cases[] = {{0, 0}, {9, 9}, {10, 3}, {16, 9}, {17, 0}, {-1, 2}};
    for (auto [level, index] : cases) {
        ASSERT_NE(order.GetLevel(level), nullptr);
        EXPECT_EQ(order.GetLevel(level)->debugIndex, index) << "level " << level;
    }
    // An empty order has no level to give, so callers must be ready for null.
    EXPECT_EQ(LevelOrderSO{}.GetLevel(0), nullptr);
}

TEST(WaterSortLevels, TheLevelRecordRoundTripsThroughJson) {
    auto level = Level({{R, B}, {}});
    level.time = 75;
    level.debugIndex = 4;
    nlohmann::json j = level;
    EXPECT_EQ(j["bottleDatas"][0]["colors"][0], "#E53935");
    auto back = j.get<LevelData>();
    EXPECT_EQ(back.time, 75);
    EXPECT_EQ(back.debugIndex, 4);
    ASSERT_EQ(back.bottleDatas.size(), 2u);
    EXPECT_EQ(back.bottleDatas[0].colors[1], B);
    EXPECT_TRUE(back.bottleDatas[1].colors.empty());
    // A record without a time gets 60.
    EXPECT_EQ(nlohmann::json::parse("{}").get<LevelData>().time, 60);
}

TEST(WaterSortLayout, RowsFillFromTheBottomAndAreCentred) {
    auto p = BottleLayout::AlignBottles(6);
    ASSERT_EQ(p.size(), 6u);
    // The lower row takes four bottles and the other two go above. Neighbours are 1 apart and each
    // row is centred on 0, so four start at -1.5 and two at -0.5.
    float xs[] = {-1.5f, -0.5f, 0.5f, 1.5f, -0.5f, 0.5f};
    float ys[] = {-1, -1, -1, -1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(p[i].x, xs[i]);
        EXPECT_FLOAT_EQ(p[i].y, ys[i]);
    }
}
