#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/testing/Harness.h"
#include "games/puzzle/FlowFree/FlowBoard.h"
#include "games/puzzle/FlowFree/LevelParser.h"
#include "games/puzzle/FlowFree/LevelText.h"
#include "games/puzzle/FlowFree/TraceInput.h"

using namespace MiniGames::FlowFree;
using Coord = Utils::Coord;

namespace {
// A board with its tracing, driven by cell positions.
struct Play {
    FlowBoard board;
    TraceInput trace;
    int wins = 0, connects = 0, touches = 0;
    bool playing = true;

    Play() {
        board.onWin = [this] { ++wins; };
        trace.onConnectSound = [this] { ++connects; };
        trace.onTouchSound = [this] { ++touches; };
        trace.isPlaying = [this] { return playing; };
    }
    explicit Play(const std::string& line) : Play() { Load(line); }
    explicit Play(const Logic::Level& level) : Play() {
        board.SetMap(level);
        trace.Init(&board, level._pathCount);
    }
    void Load(const std::string& line) {
        auto level = LevelParser::ParseLevel(line);
        ASSERT_TRUE(level) << line;
        board.SetMap(*level);
        trace.Init(&board, level->_pathCount);
    }
    void Press(Coord c) { trace.ProcessTouch(TraceInput::Phase::Began, float(c.X), float(-c.Y)); }
    void Drag(Coord c) { trace.ProcessTouch(TraceInput::Phase::Moved, float(c.X), float(-c.Y)); }
    void Release() { trace.ProcessTouch(TraceInput::Phase::Ended, 0, 0); }
    // Press the first cell, drag through the rest one cell at a time, release.
    void Draw(std::vector<Coord> cells) {
        Press(cells[0]);
        for (size_t i = 1; i < cells.size(); ++i) Drag(cells[i]);
        Release();
    }
    const std::vector<Coord>& Pipe(int color) const { return trace.traceStacks()[color - 1]; }
    const FlowCell& Cell(Coord c) const { return board.Cell(c); }
};

// 3 x 3: colour 1 along the top row, colour 2 around the rest (3,4,5,8,7,6).
const char* kThree = "3,0,1,2;0,1,2;3,4,5,8,7,6";
}  // namespace

TEST(FlowBoard, BuildsEndPointsTheFrameHolesAndWalls) {
    Play plain("5,0,1,4;0,1,6;2,3;4,9;5,10");
    EXPECT_EQ(plain.Cell({0, 0}).ID, 1);
    EXPECT_TRUE(plain.Cell({1, 1}).IsEnd());
    EXPECT_EQ(plain.Cell({1, 0}).ID, 0);
    EXPECT_EQ(plain.Cell({1, 1}).lineColor, 1);
    EXPECT_FALSE(plain.Cell({0, 0}).thickWalls[FlowCell::Up]);  // no frame without holes or walls
    EXPECT_TRUE(plain.Cell({0, 0}).thinWalls[FlowCell::Up]);

    Play holes("5,0,1,1,0,12:13,7|8;0,1");
    EXPECT_EQ(holes.board.EmptyCells(), 2);
    EXPECT_TRUE(holes.Cell({0, 0}).thickWalls[FlowCell::Up]);
    EXPECT_TRUE(holes.Cell({0, 0}).thickWalls[FlowCell::Left]);
    EXPECT_FALSE(holes.Cell({1, 1}).thickWalls[FlowCell::Left]);
    const auto& hole = holes.Cell({2, 2});
    EXPECT_FALSE(hole.startCellShown);
    EXPECT_FALSE(hole.thinWalls[FlowCell::Up]);
    EXPECT_TRUE(hole.thickWalls[FlowCell::Up]);
    EXPECT_TRUE(hole.thickWalls[FlowCell::Left]);
    EXPECT_FALSE(hole.thickWalls[FlowCell::Right]);  // the neighbouring hole
    EXPECT_TRUE(holes.Cell({2, 1}).thickWalls[FlowCell::Right]);  // inner wall 7|8 on cell 7 only
    EXPECT_FALSE(holes.Cell({3, 1}).thickWalls[FlowCell::Left]);
}

TEST(FlowBoard, TheFirstTouchOnANewLevelIsTakenAndAWinLocksFromTheNextFrame) {
    Play p("2,0,1,2;0,1;2,3");
    EXPECT_TRUE(p.board.FrameInput(true, false));
    EXPECT_FALSE(p.board.FrameInput(true, true));  // over the UI
    EXPECT_FALSE(p.board.FrameInput(false, false));
    p.board.Win();
    EXPECT_TRUE(p.board.FrameInput(true, false));   // the lock is one frame late
    EXPECT_FALSE(p.board.FrameInput(true, false));
    p.Load("2,0,2,2;0,1;2,3");
    EXPECT_TRUE(p.board.FrameInput(true, false));  // the first press on the new level
}

TEST(FlowTrace, DrawingEveryColourJoinsThemAndWinsOnce) {
    Play p(kThree);
    p.Draw({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(p.trace.IsJoined(0));
    EXPECT_EQ(p.connects, 1);
    EXPECT_FALSE(p.trace.fingerShown());
    EXPECT_EQ(p.Cell({1, 0}).tileColor, 1);
    EXPECT_EQ(p.wins, 0);
    p.Draw({{0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}});
    EXPECT_TRUE(p.trace.AllColorsEnd());
    EXPECT_EQ(p.wins, 1);
    EXPECT_EQ(p.touches, 2);
}

TEST(FlowTrace, DragsMoveTheHeadOneCellAlongTheLongerAxis) {
    Play p(kThree);
    p.Press({0, 1});
    p.Drag({1, 0});  // equal row and column distance: nothing
    EXPECT_EQ(p.Pipe(2).size(), 1u);
    p.Drag({2, 1});  // two cells away: one step
    EXPECT_EQ(p.Pipe(2), (std::vector<Coord>{{0, 1}, {1, 1}}));
    EXPECT_EQ(p.trace.lastColorCell(), (Coord{1, 1}));
    p.Drag({1, 0});  // a free cell of colour 1's row takes colour 2's pipe
    EXPECT_EQ(p.Cell({1, 0}).lineColor, 2);
}

TEST(FlowTrace, WallsAndOtherEndPointsRefuseTheStep) {
    Play p("3,0,1,2,0,,1|4;0,1,2;3,4,5,8,7,6");
    p.Press({0, 0});
    p.Drag({1, 0});
    p.Drag({1, 1});  // through the wall under cell 1
    EXPECT_EQ(p.trace.lastColorCell(), (Coord{1, 0}));
    EXPECT_EQ(p.Cell({1, 1}).lineColor, 0);
    p.Release();
    p.Press({0, 1});
    p.Drag({1, 1});
    p.Drag({1, 0});  // the wall from below as well
    EXPECT_EQ(p.trace.lastColorCell(), (Coord{1, 1}));
    p.Release();
    p.Press({0, 0});
    p.Drag({0, 1});  // colour 2's end point
    EXPECT_EQ(p.Pipe(1).size(), 1u);
    EXPECT_EQ(p.trace.lastColorCell(), (Coord{0, 0}));
}

TEST(FlowTrace, ACutComesBackWhenTheFingerBacksOffAndIsFinalAfterTheRelease) {
    Play p(kThree);
    p.Draw({{0, 1}, {1, 1}, {2, 1}});
    p.Press({0, 0});
    p.Drag({1, 0});
    p.Drag({1, 1});  // cuts colour 2 at its middle cell
    EXPECT_EQ(p.Pipe(2), (std::vector<Coord>{{0, 1}}));
    EXPECT_EQ(p.Cell({1, 1}).lineColor, 1);
    EXPECT_EQ(p.Cell({2, 1}).lineColor, 0);
    p.Drag({1, 0});  // back off: colour 2 returns
    EXPECT_EQ(p.Pipe(2), (std::vector<Coord>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(p.Cell({2, 1}).lineColor, 2);
    p.Drag({1, 1});
    p.Release();  // now the cut is final
    EXPECT_EQ(p.Pipe(2), (std::vector<Coord>{{0, 1}}));
    EXPECT_EQ(p.Cell({2, 1}).lineColor, 0);
    EXPECT_EQ(p.Cell({2, 1}).tileColor, 0);
    p.Press({1, 0});
    p.Drag({1, 1});  // retreat along colour 1 after the release restores nothing
    EXPECT_EQ(p.Pipe(2).size(), 1u);
}

TEST(FlowTrace, CuttingAJoinedColourUnjoinsIt) {
    Play p(kThree);
    p.Draw({{0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}});
    ASSERT_TRUE(p.trace.IsJoined(1));
    p.Press({0, 0});
    p.Drag({1, 0});
    p.Drag({1, 1});
    p.Release();
    EXPECT_FALSE(p.trace.IsJoined(1));
    EXPECT_FALSE(p.Cell({0, 2}).lineShown);
}

TEST(FlowTrace, PressingEitherEndOfAJoinedColourStartsItAgainAndItCanStillWin) {
    Play p(kThree);
    p.Draw({{0, 0}, {1, 0}, {2, 0}});
    p.Press({2, 0});  // the end the pipe was drawn to
    EXPECT_EQ(p.Pipe(1), (std::vector<Coord>{{2, 0}}));
    EXPECT_TRUE(p.Cell({2, 0}).lineShown);
    EXPECT_FALSE(p.Cell({1, 0}).lineShown);
    EXPECT_FALSE(p.Cell({0, 0}).lineShown);
    p.Drag({1, 0});
    p.Drag({0, 0});
    EXPECT_TRUE(p.trace.IsJoined(0));
    p.Draw({{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {0, 1}});
    EXPECT_EQ(p.wins, 1);
}

TEST(FlowTrace, PressingInsideAPipeShortensItAndATapTakesTheCellOff) {
    Play p(kThree);
    p.Draw({{0, 1}, {1, 1}, {2, 1}, {2, 2}});
    p.Press({2, 1});
    EXPECT_EQ(p.Pipe(2), (std::vector<Coord>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_FALSE(p.Cell({2, 2}).lineShown);
    p.Release();  // without moving: the pressed cell's own segment goes too
    EXPECT_EQ(p.Pipe(2), (std::vector<Coord>{{0, 1}, {1, 1}}));
    EXPECT_FALSE(p.Cell({2, 1}).lineShown);
    EXPECT_TRUE(p.Cell({1, 1}).circleTraceShown);
    // Every cell that looks free is free: no pipe holds a cell without its line.
    for (auto& c : p.Pipe(2)) EXPECT_TRUE(p.Cell(c).lineShown);
}

TEST(FlowTrace, AJoinOfAnyLengthCountsAndWins) {
    // Colour 1's stored solution winds through 3 and 4; the player joins its neighbouring ends directly.
    Play p("3:2,0,1,2;0,3,4,1;2,5");
    p.Draw({{0, 0}, {1, 0}});
    EXPECT_TRUE(p.trace.IsJoined(0));
    EXPECT_EQ(p.connects, 1);
    p.Draw({{2, 0}, {2, 1}});
    EXPECT_EQ(p.wins, 1);
}

TEST(FlowTrace, APressOffTheBoardOrOnAFreeCellDrawsNothing) {
    Play p(kThree);
    p.Press({5, 5});
    p.Drag({0, 0});
    p.Release();
    p.Press({1, 0});  // a free cell
    p.Drag({2, 0});
    p.Release();
    for (int c = 1; c <= 2; ++c) EXPECT_TRUE(p.Pipe(c).empty());
    EXPECT_EQ(p.wins, 0);
}

TEST(FlowTrace, AHeadLeftOffASmallerNextBoardIsSkipped) {
    Play p("5,0,1,2;0,1,2,3,4;5,6,7,8,9,14,13,12,11,10,15,16,17,18,19,24,23,22,21,20");
    p.Press({4, 4});
    p.Drag({3, 4});
    p.Release();
    p.Load("2,0,2,2;0,1;2,3");
    p.Press({1, 1});  // a free-cell press after the head moved off the board
    p.Release();
    p.Draw({{0, 0}, {1, 0}});
    p.Draw({{0, 1}, {1, 1}});
    EXPECT_EQ(p.wins, 1);
}

TEST(FlowHint, DrawsTheNextUnjoinedSolutionCuttingOthersAndEndsWhenAllAreJoined) {
    Play p(kThree);
    p.Draw({{0, 1}, {1, 1}, {1, 0}});  // colour 2 wanders through colour 1's row
    p.Press({0, 0});                      // and colour 1 has a stub of its own
    p.Release();
    p.trace.ShowPath();
    EXPECT_EQ(p.Pipe(1), (std::vector<Coord>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(p.trace.IsJoined(0));
    EXPECT_EQ(p.Pipe(2), (std::vector<Coord>{{0, 1}, {1, 1}}));  // cut at (1, 0)
    EXPECT_EQ(p.trace.countShowPaths(), 1);
    p.trace.ShowPath();
    EXPECT_TRUE(p.trace.IsJoined(1));
    EXPECT_EQ(p.Pipe(2).size(), 6u);  // drawn again from scratch, no cell twice
    EXPECT_EQ(p.wins, 1);
    p.trace.ShowPath();  // everything joined: nothing to do, and no endless search
    EXPECT_EQ(p.Pipe(1).size(), 3u);
}

TEST(FlowHint, DoesNothingOutsidePlay) {
    Play p(kThree);
    p.playing = false;
    p.trace.ShowPath();
    EXPECT_TRUE(p.Pipe(1).empty());
    p.playing = true;
    p.Draw({{0, 0}, {1, 0}, {2, 0}});
    p.trace.ShowPath();  // skips the joined colour 1
    EXPECT_TRUE(p.trace.IsJoined(1));
    EXPECT_EQ(p.wins, 1);
}

TEST(FlowShippedLevels, EveryStoredSolutionPlaysToAWin) {
    engine::testing::Harness h;
    LevelText text;
    text.Parse(*engine::Resources::LoadText("FlowFree/levels.txt"));
    ASSERT_GT(text.Count(), 0);
    for (int i = 0; i < text.Count(); ++i) {
        const auto& level = text.At(i);
        Play p(level);
        for (auto& path : level._paths) p.Draw(path);
        EXPECT_EQ(p.wins, 1) << "level " << i;
    }
}
