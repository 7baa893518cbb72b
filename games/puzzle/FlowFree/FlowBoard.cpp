/*
 * Turns a level into cells and decides which frames of touch reach the tracing. SetMap lays down
 * end points and outer walls first, then holes, then single walls, each pass changing what the
 * earlier ones set. Win closes the input lock, which FrameInput passes on with a delay.
 */
#include "games/puzzle/FlowFree/FlowBoard.h"

#include <algorithm>

namespace MiniGames::FlowFree {

namespace {
const Utils::Coord kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};
}

void FlowBoard::SetMap(const Logic::Level& level) {
    _level = level;
    // A new level takes touches from its first frame: the lock of the last win
    // and its one-frame-late copy are both cleared.
    _invalidate = false;
    _efectiveInvalidate = false;
    _width = level.Width();
    _height = level.Height();
    _cells.assign(static_cast<size_t>(_width * _height), FlowCell{});
    // The outer edge gets thick walls only in levels that have holes or walls of their own.
    bool framed = !level._cellDefaults.empty() || !level._cellWalls.empty();

    for (int r = 0; r < _height; ++r) {
        for (int c = 0; c < _width; ++c) {
            Utils::Coord at{c, r};
            FlowCell& cell = Cell(at);
            cell.SetIndex({r, c});
            cell.ID = 0;
            for (size_t k = 0; k < level._paths.size(); ++k) {
                const auto& p = level._paths[k];
                if (!p.empty() && (p.front() == at || p.back() == at)) {
                    // Colours are the path's index plus one, which leaves 0 for a cell that is no
                    // end point: the ends of _paths[0] get ID 1. If two paths share an end, the
                    // first one wins.
                    cell.ID = static_cast<int>(k) + 1;
                    break;
                }
            }
            if (cell.ID > 0) {
                cell.startCellShown = true;
                cell.SetColorStart(cell.ID);
            }
            cell.SetThinWalls(true, true, true, true);
            if (framed) cell.SetThickWalls(r == 0, r == _height - 1, c == 0, c == _width - 1);
        }
    }

    _emptyCells = static_cast<int>(level._cellDefaults.size());
    auto isHole = [&](Utils::Coord c) {
        return std::find(level._cellDefaults.begin(), level._cellDefaults.end(), c) != level._cellDefaults.end();
    };
    for (auto& h : level._cellDefaults) {
        FlowCell& cell = Cell(h);
        // Takes away the outer walls given above; the loop below then puts walls only on the sides
        // that face a cell in use.
        cell.SetThickWalls(false, false, false, false);
        cell.SetThinWalls(false, false, false, false);
        cell.startCellShown = false;
        for (auto d : {kUp, kDown, kLeft, kRight}) {
            Utils::Coord n = h + d;
            if (Inside(n) && !isHole(n)) cell.SetThickWalls(d, true);
        }
    }
    // Runs after the holes, whose clearing would wipe these walls. The offset picks the side: Init
    // (1, 1) and End (2, 1) give (1, 0), the right wall of Init. Only Init's cell is marked.
    for (auto& w : level._cellWalls) Cell(w.Init).SetThickWalls(w.End - w.Init, true);
}

void FlowBoard::Win() {
    // The release that ends the touch after a join may test the win again.
    if (_invalidate) return;
    _invalidate = true;
    if (onWin) onWin();
}

bool FlowBoard::FrameInput(bool touchDown, bool pointerOverUI) {
    if (pointerOverUI || !touchDown) return false;
    bool process = !_efectiveInvalidate;
    // The old copy decides this frame and the new one the next. After a win in one touch frame,
    // the following touch frame still passes and copies the lock, and the one after is refused.
    // Frames without a touch or over the UI return earlier and do not move the copy.
    _efectiveInvalidate = _invalidate;
    return process;
}

}  // namespace MiniGames::FlowFree
