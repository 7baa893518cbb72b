/*
 * Plays the flow puzzle through simulated touches and the hint button, then reads the board's
 * trace and the controller's level state. FlowPlay stores a level index before the scene is built
 * and waits for play; its helpers turn cells into screen points and run a drag as press, moves and
 * release. Colours count from 1 in Pipe and the skin but from 0 in IsJoined and _paths, so path k
 * belongs to colour k + 1.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "games/puzzle/FlowFree/CustomLevelController.h"
#include "games/puzzle/FlowFree/FlowFreeScene.h"
#include "hub/BaseLib/PrefManager.h"
#include "tests/games/Scenes/PlaySceneKit.h"

using namespace MiniGames::FlowFree;
using Coord = Utils::Coord;

namespace {
// The flow puzzle opened at a stored level index.
struct FlowPlay : PlaySceneKit {
    explicit FlowPlay(int storedLevel = 0)
        : PlaySceneKit(
              [storedLevel](engine::Scene& s) {
                  // Stored before the build so that it is there when the controller picks its
                  // starting level. Writing 0 as well keeps an index left by an earlier test from
                  // choosing the level.
                  PrefManager::SetInt(CustomLevelController::KEY, storedLevel);
                  BuildFlowFreeScene(s);
              },
              "Flow Puzzle") {
        h.RunUntil([&] { return Playing(); }, 2.0f);
    }
    CustomLevelController* C() { return Find<CustomLevelController>(); }
    BoardManager* B() { return C()->_boardManager.get(); }
    engine::Vector2 At(Coord c) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(B()->CellPosition(c));
        return {s.x, s.y};
    }
    // A finger down on the first cell, through the others one cell at a time, and up.
    void Trace(const std::vector<Coord>& cells) {
        // The list must not be empty. A path (2, 2), (2, 1), (3, 1) becomes one press, four moves
        // and one release.
        h.Press(At(cells[0]));
        for (size_t i = 1; i < cells.size(); ++i) {
            // Halfway first: the head follows the finger cell by cell.
            engine::Vector2 a = At(cells[i - 1]), b = At(cells[i]);
            h.Move(a + (b - a) * 0.5f);
            h.Move(b);
        }
        h.Release(At(cells.back()));
    }
    engine::Vector2 HintButton() {
        // The button is matched by its object's name. The centre of its rectangle serves as the
        // tap point without going through the camera, unlike a board cell.
        for (auto* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject()->name() == "HintButton") {
                engine::Rect r = b->GetComponent<engine::RectTransform>()->WorldRect();
                return {r.center().x, r.center().y};
            }
        ADD_FAILURE() << "no hint button";
        return {0, 0};
    }
    // Refers to the live stack, so a size read after a move shows the new state. The colour must
    // be at least 1.
    const std::vector<Coord>& Pipe(int color) { return B()->trace().traceStacks()[color - 1]; }
    std::string Label() { return C()->_levelTxt->text; }
};
}  // namespace

TEST(FlowFreeScene, TracingLevelOneByPointerWinsAndTheNextLevelTakesItsFirstPress) {
    FlowPlay play;
    ASSERT_TRUE(play.Playing());
    EXPECT_EQ(play.Label(), "Level 1");
    const auto& level = play.C()->Levels().At(0);
    for (size_t k = 0; k < level._paths.size(); ++k) {
        play.Trace(level._paths[k]);
        EXPECT_TRUE(play.B()->trace().IsJoined(static_cast<int>(k))) << "colour " << k + 1;
    }
    // The pipe shows on the cells it runs through, in its colour, over the tinted tile.
    const auto& skin = play.B()->_skinPackage;
    // Index 1 is a cell between the two ends, so it shows a line but no end point.
    CellView* middle = play.B()->View(level._paths[0][1]);
    ASSERT_TRUE(middle);
    EXPECT_TRUE(middle->_line->gameObject()->activeSelf());
    EXPECT_EQ(middle->_line->color, skin.Of(1).pointColor);
    EXPECT_EQ(middle->_startCell->color, skin.Of(1).cellColor);
    EXPECT_FALSE(middle->_point->gameObject()->activeSelf());
    EXPECT_EQ(play.gm->StateGame(), TypeStateGame::GameWin);
    ASSERT_TRUE(play.h.RunUntil([] { return PlaySceneKit::CompleteShown(); }, 3.0f));
    // Play resumes on the next level by itself. The stored index is then 1 while the label says
    // Level 2.
    ASSERT_TRUE(play.h.RunUntil([&] { return play.Playing(); }, 5.0f));
    EXPECT_EQ(play.C()->CurrentLevel(), 1);
    EXPECT_EQ(PrefManager::GetInt(CustomLevelController::KEY, -1), 1);
    EXPECT_EQ(play.Label(), "Level 2");
    EXPECT_TRUE(play.Pipe(1).empty());

    // The very first press on the new board draws.
    const auto& next = play.C()->Levels().At(1);
    // The pressed end cell belongs to the pipe, so a single step gives size 2. A lost first press
    // would leave the pipe empty.
    play.Trace({next._paths[0][0], next._paths[0][1]});
    EXPECT_EQ(play.Pipe(1).size(), 2u);
}

TEST(FlowFreeScene, TheHintButtonDrawsOneColourAtATimeToTheWinWithoutTracing) {
    FlowPlay play;
    int colours = play.C()->Levels().At(0)._pathCount;
    play.h.Tap(play.HintButton());
    EXPECT_TRUE(play.B()->trace().IsJoined(0));
    EXPECT_FALSE(play.B()->trace().fingerShown()) << "a press on the button is not a press on the board";
    // The first tap drew one colour, so colours - 1 taps remain until the win.
    for (int i = 1; i < colours; ++i) play.h.Tap(play.HintButton());
    EXPECT_EQ(play.gm->StateGame(), TypeStateGame::GameWin);
    // Outside play the hint changes nothing.
    auto before = play.B()->trace().traceStacks();
    play.h.Tap(play.HintButton());
    EXPECT_EQ(play.B()->trace().traceStacks(), before);
}

TEST(FlowFreeScene, ACancelledTouchEndsTheDragAndMakesItsCutFinal) {
    FlowPlay play;
    const auto& level = play.C()->Levels().At(0);
    play.Trace(level._paths[1]);  // blue: (2, 2), (2, 1), (3, 1)
    ASSERT_TRUE(play.B()->trace().IsJoined(1));
    // Green runs up to (1, 1), then a new touch takes it on into blue at (2, 1).
    play.Trace({{2, 3}, {1, 3}, {1, 2}, {1, 1}});
    // Pressing on green's open end picks the same pipe up again. Stepping onto (2, 1) takes the
    // second of blue's three cells, which leaves blue with (2, 2) alone.
    play.h.Press(play.At({1, 1}));
    play.h.Move(play.At({2, 1}));
    EXPECT_EQ(play.Pipe(2).size(), 1u) << "blue is cut back to its start";
    // No release follows: the cancel has to end the drag by itself, and the two frames give it
    // time to reach the board.
    engine::InputSimulator::Cancel();
    play.h.RunFrames(2);
    EXPECT_FALSE(play.B()->trace().fingerShown());
    EXPECT_FALSE(play.B()->trace().IsJoined(1));
    // The next touch does not bring the cut part back.
    play.h.Press(play.At({2, 1}));
    // Green steps back off (2, 1). If the cut were still open, freeing that cell could give blue
    // its three cells again.
    play.h.Move(play.At({1, 1}));
    play.h.Release(play.At({1, 1}));
    EXPECT_EQ(play.Pipe(2).size(), 1u);
}

TEST(FlowFreeScene, ADragThatSlidesOverTheHintButtonEndsAtItsRelease) {
    FlowPlay play;
    const auto& path = play.C()->Levels().At(0)._paths[0];
    play.h.Press(play.At(path[0]));
    play.h.Move(play.At(path[1]));
    EXPECT_TRUE(play.B()->trace().fingerShown());
    // The finger leaves the board with two cells drawn. A hint would have joined this first
    // colour, as a plain tap does, so the unjoined pipe below shows that the button did not fire.
    play.h.Move(play.HintButton());
    play.h.Release(play.HintButton());
    EXPECT_FALSE(play.B()->trace().fingerShown());
    EXPECT_EQ(play.Pipe(1).size(), 2u);
    EXPECT_FALSE(play.B()->trace().IsJoined(0));
}

TEST(FlowFreeScene, AStoredLevelPastTheLastWrapsAndTheLastLevelIsFollowedByTheFirst) {
    int count = 0;
    {
        FlowPlay play;
        count = play.C()->Levels().Count();
    }
    // The wrapped index 2 needs at least three levels: with exactly two, count + 2 would be 4 and
    // wrap to 0.
    ASSERT_GT(count, 2);
    {
        FlowPlay play(count + 2);
        EXPECT_EQ(play.C()->CurrentLevel(), 2);
        EXPECT_EQ(play.Label(), "Level 3");
    }
    FlowPlay play(count - 1);
    EXPECT_EQ(play.Label(), "Level " + std::to_string(count));
    // Called directly, without a win: from index count - 1 it must go to 0 and store that. The
    // default of -1 below tells a stored 0 from a missing key.
    play.C()->NextLevel();
    EXPECT_EQ(play.C()->CurrentLevel(), 0);
    EXPECT_EQ(PrefManager::GetInt(CustomLevelController::KEY, -1), 0);
    EXPECT_EQ(play.Label(), "Level 1");
    EXPECT_TRUE(play.Playing());
}
