#pragma once
#include <functional>
#include <vector>

#include "games/puzzle/FlowFree/FlowCell.h"
#include "games/puzzle/FlowFree/Level.h"

namespace MiniGames::FlowFree {

// The board of one level: its cells with end points, holes and walls, and the
// input lock that a win sets.
class FlowBoard {
public:
    // Builds the cells of a level (the board of SetMap) and clears the input lock.
    void SetMap(const Logic::Level& level);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Inside(Utils::Coord c) const { return c.X >= 0 && c.Y >= 0 && c.X < _width && c.Y < _height; }
    FlowCell& Cell(Utils::Coord c) { return _cells[c.Y * _width + c.X]; }
    const FlowCell& Cell(Utils::Coord c) const { return _cells[c.Y * _width + c.X]; }
    int EmptyCells() const { return _emptyCells; }
    const Logic::Level& level() const { return _level; }

    // Locks the input and reports the win (once until the next level).
    void Win();
    void SetActiveUpdate(bool active) { _invalidate = !active; }
    // One frame of the board's input gate: whether this frame's touch goes to
    // the tracing. A lock takes effect from the next frame with a touch.
    bool FrameInput(bool touchDown, bool pointerOverUI);
    bool IsLocked() const { return _invalidate; }

    std::function<void()> onWin;

private:
    Logic::Level _level;
    std::vector<FlowCell> _cells;
    int _width = 0;
    int _height = 0;
    int _emptyCells = 0;
    bool _invalidate = false;
    bool _efectiveInvalidate = false;
};

}  // namespace MiniGames::FlowFree
