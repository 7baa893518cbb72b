/*
 * Checks the solver against the game's own rules: a list of moves counts only if BottleRack
 * accepts each tap and ends in a win. Small levels cover the three answers, Solved, Unsolvable and
 * GaveUp, and then every shipped level is solved and played through.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/testing/Harness.h"
#include "games/puzzle/WaterSort/BottleRack.h"
#include "games/puzzle/WaterSort/LevelOrderSO.h"
#include "games/puzzle/WaterSort/WaterSortSolver.h"

using namespace MiniGames::WaterSort;
using engine::Color;

namespace {
const Color R = Color::FromHex("#E53935");
const Color B = Color::FromHex("#1E88E5");

// Bottles are listed with the top layer first.
LevelData Level(std::vector<std::vector<Color>> bottles) {
    LevelData l;
    for (auto& b : bottles) l.bottleDatas.push_back(BottleData{b});
    return l;
}

// Plays the solver's pours through the game's own rules and reports whether they win.
bool PlaysToAWin(const LevelData& level, const std::vector<std::pair<int, int>>& moves) {
    BottleRack rack;
    rack.Build(level);
    for (auto [from, to] : moves) {
        if (rack.Tap(from).outcome != BottleRack::TapOutcome::Selected) return false;
        auto r = rack.Tap(to);
        if (r.outcome != BottleRack::TapOutcome::PourStarted) return false;
        // Each pour is finished before the next move, because a bottle that is still pouring or
        // receiving cannot be picked.
        rack.FinishPour(r.pour->id);
    }
    return rack.CheckWin();
}
}  // namespace

TEST(WaterSortSolver, FindsPoursThatWinInTheGame) {
    auto level = Level({{R, R, B, B}, {B, B, R, R}, {}});
    auto r = WaterSortSolver().Solve(level);
    ASSERT_EQ(r.status, WaterSortSolver::Status::Solved);
    EXPECT_TRUE(PlaysToAWin(level, r.moves));
}

TEST(WaterSortSolver, ProvesStuckLevelsUnsolvable) {
    // No empty bottle and no matching tops: no pour at all.
    EXPECT_EQ(WaterSortSolver().Solve(Level({{R, B, R, B}, {B, R, B, R}})).status,
              WaterSortSolver::Status::Unsolvable);
    // Five reds can never make bottles of four.
    EXPECT_EQ(WaterSortSolver().Solve(Level({{R, R, R}, {R, R}, {}})).status, WaterSortSolver::Status::Unsolvable);
}

TEST(WaterSortSolver, GivesUpPastItsStateBudget) {
    auto level = Level({{R, B, R, B}, {B, R, B, R}, {}, {}});
    // The budget here is two states. GaveUp only says that the search ran out, so it must not be
    // read as proof that the level cannot be won.
    auto r = WaterSortSolver(2).Solve(level);
    EXPECT_EQ(r.status, WaterSortSolver::Status::GaveUp);
}

TEST(WaterSortShippedLevels, EveryShippedLevelIsProvenSolvableAndWinsInTheGame) {
    engine::testing::Harness h;
    auto* order = engine::Resources::Load<LevelOrderSO>("WaterSort/LevelOrder");
    ASSERT_NE(order, nullptr);
    ASSERT_GE(order->levelDatas.size(), 40u);
    // Starts above the expected sizes, so the first level replaces it.
    size_t smallest = 100, largest = 0;
    // One solver serves all the levels, so Solve must carry nothing over from one call to the
    // next.
    WaterSortSolver solver;
    for (size_t i = 0; i < order->levelDatas.size(); ++i) {
        const auto& level = order->levelDatas[i];
        smallest = std::min(smallest, level.bottleDatas.size());
        largest = std::max(largest, level.bottleDatas.size());
        EXPECT_GT(level.time, 0);
        auto r = solver.Solve(level);
        ASSERT_EQ(r.status, WaterSortSolver::Status::Solved) << "level " << i + 1;
        EXPECT_FALSE(r.moves.empty()) << "level " << i + 1 << " is won before it starts";
        EXPECT_TRUE(PlaysToAWin(level, r.moves)) << "level " << i + 1;
    }
    // These bounds are exact: shipping a level with fewer than 3 or more than 12 bottles means
    // changing them.
    EXPECT_EQ(smallest, 3u);
    EXPECT_EQ(largest, 12u);
    // startLoop is an index into the list, so it must stay below the count.
    EXPECT_LT(order->startLoop, static_cast<int>(order->levelDatas.size()));
}
