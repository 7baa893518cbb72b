/*
 * Follows level text through three stages: the parser turns one line into a level or a reason for
 * refusal, the level text collects the good lines of a file, and the checker looks for routes that
 * cannot be played. The parser judges only form and ranges, so a line may parse and still fail the
 * checker. The last test runs the shipped levels through all three.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/testing/Harness.h"
#include "games/puzzle/FlowFree/LevelChecker.h"
#include "games/puzzle/FlowFree/LevelParser.h"
#include "games/puzzle/FlowFree/LevelText.h"

using namespace MiniGames::FlowFree;
using Coord = Utils::Coord;

TEST(FlowLevelParser, ReadsSizeNumberColoursHolesWallsAndPaths) {
    // Semicolons split the header from the paths. A cell number is row * width + column, so on
    // this board 13 is (3, 2) and the wall 7|8 joins (2, 1) and (3, 1). The trailing carriage
    // return must not spoil the last number.
    auto l = LevelParser::ParseLevel("5,0,7,2,0,12:13,7|8:1|6;0,1,6;2,3\r");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Width(), 5);
    EXPECT_EQ(l->Height(), 5);
    EXPECT_EQ(l->_numLevel, 7);
    EXPECT_EQ(l->_pathCount, 2);
    ASSERT_EQ(l->_cellDefaults.size(), 2u);
    EXPECT_EQ(l->_cellDefaults[1], (Coord{3, 2}));
    ASSERT_EQ(l->_cellWalls.size(), 2u);
    EXPECT_EQ(l->_cellWalls[0].Init, (Coord{2, 1}));
    EXPECT_EQ(l->_cellWalls[0].End, (Coord{3, 1}));
    ASSERT_EQ(l->_paths.size(), 2u);
    EXPECT_EQ(l->_paths[0], (std::vector<Coord>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(l->_paths[1].back(), (Coord{3, 0}));
}

TEST(FlowLevelParser, SizeSeparatorsGiveWidthAndHeight) {
    std::tuple<const char*, int, int> cases[] = {
        {"5", 5, 5}, {"5:7", 5, 7}, {"9B9", 9, 9}, {"9_9", 9, 9}, {"6+8", 6, 8}, {"7W5", 7, 5}, {"4I6", 4, 6}};
    for (auto [size, w, h] : cases) {
        // Cells 0 and 1 exist on every size listed, so only the size field can make a line fail.
        auto l = LevelParser::ParseLevel(std::string(size) + ",0,1,1;0,1");
        ASSERT_TRUE(l) << size;
        EXPECT_EQ(l->Width(), w) << size;
        EXPECT_EQ(l->Height(), h) << size;
    }
}

TEST(FlowLevelParser, ReportsLinesThatCannotBeBuilt) {
    // Several entries sit just past a limit: a 5 x 5 board ends at cell 24, so 25 is refused, and
    // 17 colours is one above the 16 allowed.
    const char* bad[] = {
        "5,0,1,3;0,1;2,3",     // three colours, two paths
        "5,0,1,1",             // one colour, no path
        "5,0,x,1;0,1",         // a number that does not read
        "5,0,1,1;0,25",        // a cell off a 5 x 5 board
        "5,0,1,1;0,-1",        // a negative cell
        "5,0,1,2;0,1;",        // an empty path
        "5,0,1,1;3",           // a path of one cell
        "5,0,1,1,0,99;0,1",    // a hole off the board
        "5,0,1,1,0,,3|;0,1",   // a wall with one cell
        "0,0,1,1;0,1",         // no board
        "5,0,1",               // a short header
        "5,0,1,17;0,1",        // more colours than the skin holds
    };
    for (auto* line : bad) {
        std::string why;
        EXPECT_FALSE(LevelParser::ParseLevel(line, &why)) << line;
        EXPECT_FALSE(why.empty()) << line;
    }
}

TEST(FlowLevelText, SkipsAndReportsBadLinesAndWrapsPastTheLast) {
    engine::LogCapture log;
    LevelText text;
    text.Parse("5,0,1,1;0,1\n5,0,2,2;0,1\n5,0,3,1;2,3\n\n");
    ASSERT_EQ(text.Count(), 2);
    ASSERT_EQ(text.Errors().size(), 1u);
    EXPECT_EQ(text.Errors()[0].line, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(text.At(1)._numLevel, 3);
    EXPECT_EQ(text.Next(0), 1);
    EXPECT_EQ(text.Next(1), 0);  // past the last line: the first again
    EXPECT_EQ(text.Wrap(5), 1);
    // Large indices wrap by remainder, 5 over 2 levels giving 1, but a negative index goes to the
    // first level; a mathematical modulo would give 1 here.
    EXPECT_EQ(text.Wrap(-3), 0);
}

TEST(FlowLevelChecker, FindsPathsThatCannotBePlayed) {
    // On a 2 x 2 board cells 0 and 1 lie above 2 and 3, so a step from 0 to 3 or from 1 to 2 is
    // diagonal.
    std::pair<const char*, bool> cases[] = {
        {"2,0,1,2;0,1;2,3", true},
        {"2,0,1,2;0,3;1,2", false},           // diagonal steps
        {"2,0,1,1;0,1,3", false},             // cell 2 uncovered
        {"2,0,1,2;0,1;1,3,2", false},         // cell 1 used twice
        {"2,0,1,1,0,,0|1;0,1,3,2", false},    // crosses a wall
        {"2,0,1,1,0,,1|0;0,2,3,1", true},     // the wall is not crossed
        {"2,0,1,1,0,3,;1,0,2", true},          // the hole needs no path
        {"2,0,1,1,0,3,;0,1,3,2", false},       // runs through the hole
    };
    for (auto [line, sound] : cases) {
        auto l = LevelParser::ParseLevel(line);
        // Even the unplayable lines must parse; the fault has to be found by the checker, which
        // returns an empty list when there is none.
        ASSERT_TRUE(l) << line;
        EXPECT_EQ(LevelChecker::Check(*l).empty(), sound) << line;
    }
}

TEST(FlowShippedLevels, SixtyOrMoreSoundLevelsFromFiveToNineWithHolesAndWalls) {
    engine::testing::Harness h;
    auto raw = engine::Resources::LoadText("FlowFree/levels.txt");
    // Stops the test here if the file did not load, since the text is dereferenced next.
    ASSERT_TRUE(raw);
    LevelText text;
    text.Parse(*raw);
    EXPECT_TRUE(text.Errors().empty());
    ASSERT_GE(text.Count(), 60);
    // The limits start beyond any expected size, 100 and 0, so the first level replaces both.
    int withHoles = 0, withWalls = 0, smallest = 100, largest = 0;
    for (int i = 0; i < text.Count(); ++i) {
        const auto& l = text.At(i);
        auto problems = LevelChecker::Check(l);
        EXPECT_TRUE(problems.empty()) << "level " << i << ": " << (problems.empty() ? "" : problems[0]);
        EXPECT_LE(l._pathCount, 16);
        smallest = std::min({smallest, l.Width(), l.Height()});
        largest = std::max({largest, l.Width(), l.Height()});
        // The comparison adds 1 or 0, so this counts levels with holes, not the holes themselves.
        withHoles += !l._cellDefaults.empty();
        withWalls += !l._cellWalls.empty();
    }
    EXPECT_EQ(smallest, 5);
    EXPECT_EQ(largest, 9);
    EXPECT_GT(withHoles, 0);
    EXPECT_GT(withWalls, 0);
}
