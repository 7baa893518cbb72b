/*
 * Keeps one stack of cells per colour, from the pipe's starting end point to its head, and edits
 * these stacks along with the board cells as touches arrive. A press picks the colour and trims
 * its pipe, each drag event tries one step, and a release settles cuts, tints and the win check.
 * Cells cut from other colours wait in a second set of stacks, so that backing off can restore
 * them until the release. The hint writes to the same stacks, so a hinted colour counts as joined
 * like a drawn one.
 */
#include "games/puzzle/FlowFree/TraceInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace MiniGames::FlowFree {

namespace {
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

void TraceInput::Init(FlowBoard* board, int pathCount) {
    _board = board;
    _pathCount = std::max(0, pathCount);
    _currentTraceColor = 0;
    _traceStacks.assign(static_cast<size_t>(_pathCount), {});
    _temporaryTraceStacks.assign(static_cast<size_t>(_pathCount), {});
    _countShowPaths = 0;
}

// Rows grow downwards while v grows upwards, hence the minus: the point (2.4, -1.6) is column 2,
// row 2.
TraceInput::Coord TraceInput::CellOf(float u, float v) {
    // nearbyint rounds halves to the even neighbour.
    return {static_cast<int>(std::nearbyint(u)), static_cast<int>(std::nearbyint(-v))};
}

bool TraceInput::Contains(int k, Coord c) const {
    const auto& s = _traceStacks[k];
    return std::find(s.begin(), s.end(), c) != s.end();
}

void TraceInput::ProcessTouch(Phase phase, float u, float v) {
    switch (phase) {
        case Phase::Began: TouchDown(u, v); break;
        case Phase::Moved:
            if (!_isEndPath) TouchDrag(u, v);
            break;
        case Phase::Ended:
            if (!_isEndPath) TouchRelease();
            break;
        default: break;
    }
}

void TraceInput::TouchDown(float u, float v) {
    if (!_board) return;
    Coord at = CellOf(u, v);
    if (!_board->Inside(at)) {
        // Remembered so that the matching release is swallowed and does not act on the head of an
        // earlier touch.
        _pressOutBounds = true;
        return;
    }
    if (onTouchSound) onTouchSound();
    _firstColorCell = at;
    FlowCell& p = _board->Cell(at);
    if (p.IsEnd()) p.ActiveLine();
    // A press on a free tile makes its sound but starts no drag.
    if (!p.lineShown && !p.IsEnd()) return;
    // The old head may lie outside a newly loaded board, so it is checked before its marker is
    // hidden.
    if (_board->Inside(_lastColorCell)) _board->Cell(_lastColorCell).circleTraceShown = false;
    int k = Index(p.lineColor);
    if (k < 0 || k >= _pathCount) return;
    _currentTraceColor = p.lineColor;
    _fingerShown = true;
    _lastColorCell = at;
    // Needs _currentTraceColor set already. On a pipe cell it trims the pipe back to that cell; on
    // an end point it leaves just the bottom cell, which is removed below so the pipe can start
    // afresh from the pressed end.
    BackToCell(at);
    auto& pipe = _traceStacks[k];
    if (p.IsEnd() && !pipe.empty()) {
        // The end point left at the bottom is no longer part of a pipe.
        _board->Cell(pipe.back()).DesactiveTrace();
        pipe.pop_back();
    }
    if (!Contains(k, at)) pipe.push_back(at);
    // The pressed end point starts the new pipe and shows its line.
    if (p.IsEnd()) p.ActiveLine();
}

void TraceInput::TouchDrag(float u, float v) {
    if (!_board || !_fingerShown) return;
    Coord at = CellOf(u, v);
    if (!_board->Inside(at)) return;
    // The offset is cut down to one cell along the longer axis: (3, -1) becomes (1, 0). A fast
    // finger is thus followed one cell per event. Equal offsets, including (0, 0), stay as they
    // are and GoToDirection rejects them.
    Coord d = at - _lastColorCell;
    if (std::abs(d.X) > std::abs(d.Y))
        d = {Sign(d.X), 0};
    else if (std::abs(d.Y) > std::abs(d.X))
        d = {0, Sign(d.Y)};
    GoToDirection(d);
}

void TraceInput::GoToDirection(Coord d) {
    if (std::abs(d.X) == std::abs(d.Y)) return;
    Coord n = _lastColorCell + d;
    if (!_board->Inside(n) || !_board->Inside(_lastColorCell)) return;
    int k = Index(_currentTraceColor);
    if (k < 0 || k >= _pathCount) return;
    FlowCell& h = _board->Cell(_lastColorCell);
    FlowCell& cell = _board->Cell(n);
    // A wall may be marked on either of the two cells, so both sides are asked, the second with
    // the direction reversed.
    if (h.IsWallInDirection(d) || cell.IsWallInDirection(d * -1)) return;

    auto& pipe = _traceStacks[k];
    // Own colour ahead means stepping back, except for the partner end point, which is not yet in
    // the pipe and is handled further down.
    if ((cell.IsEnd() && Contains(k, n)) || (!cell.IsEnd() && cell.lineColor == _currentTraceColor)) {
        BackToCell(n);
    } else if (cell.lineColor == 0 && ((!h.IsEnd() && pipe.size() >= 2) || (h.IsEnd() && pipe.size() == 1))) {
        // The direction points from the new cell back to the previous one: going from (1, 0) to
        // (2, 0) passes (-1, 0).
        PutTraceInCell(n, _lastColorCell - n, _currentTraceColor);
    } else if (cell.IsEnd() && !Contains(k, n) && cell.lineColor == _currentTraceColor) {
        PutTraceInCell(n, _lastColorCell - n, _currentTraceColor);
    } else if (cell.lineColor != 0 && cell.lineColor != _currentTraceColor && !cell.IsEnd() &&
               (!h.IsEnd() || pipe.size() < 2)) {
        // The cut comes first, because it records each cell's old direction and colour before the
        // new pipe overwrites them.
        BackToCellOtherColor(n);
        PutTraceInCell(n, _lastColorCell - n, _currentTraceColor);
        if (onCutSound) onCutSound();
    }

    // If no branch took the cell, it does not carry the current colour and the head stays where it
    // was.
    if (cell.lineColor != _currentTraceColor) return;
    _lastColorCell = n;
    // Reaching the other end point finishes the stroke at once, without waiting for the finger to
    // lift. The release clears _fingerShown, so further moves of this touch are ignored.
    if (cell.IsEnd() && !pipe.empty() && !(pipe.front() == n) && _board->Cell(pipe.front()).ID == cell.ID) {
        _isEndPath = true;
        TouchRelease();
        if (onConnectSound) onConnectSound();
    }
}

void TraceInput::PutTraceInCell(Coord n, Coord direction, int color) {
    FlowCell& cell = _board->Cell(n);
    if (cell.lineColor != 0 && cell.lineColor != color) {
        int j = Index(cell.lineColor);
        if (j >= 0 && j < _pathCount && !_traceStacks[j].empty()) _traceStacks[j].pop_back();
    }
    cell.SetColorTrace(color);
    cell.ActiveTrace(direction);
    int j = Index(cell.lineColor);
    if (j >= 0 && j < _pathCount) _traceStacks[j].push_back(n);
}

void TraceInput::BackToCell(Coord n) {
    FlowCell& cell = _board->Cell(n);
    int j = Index(cell.lineColor);
    if (j < 0 || j >= _pathCount) return;
    auto& pipe = _traceStacks[j];
    Coord t = pipe.empty() ? n : pipe.back();
    // For a pipe cell the loop stops with n on top. For an end point of the current colour it runs
    // on until one cell is left. That last cell is never popped here.
    for (;;) {
        if (t == n && !cell.IsEnd()) return;
        if (t == n && cell.IsEnd() && cell.lineColor != _currentTraceColor) return;
        if (pipe.size() < 2) return;
        pipe.pop_back();
        // The cell is deactivated before the lookup, because CheckPutTraceInCell will not restore
        // onto a non-end cell that still has a colour.
        _board->Cell(t).DesactiveTrace();
        CheckPutTraceInCell(t);
        t = pipe.back();
    }
}

void TraceInput::BackToCellOtherColor(Coord n) {
    FlowCell& cell = _board->Cell(n);
    int j = Index(cell.lineColor);
    if (j < 0 || j >= _pathCount) return;
    auto& pipe = _traceStacks[j];
    bool inPipe = Contains(j, n);
    // Cells leave from the head down to n inclusive. Cutting [A, b, c, d] at c leaves [A, b] and
    // stores [d, c], so the cell next to the remaining pipe is on top and restoring from the top
    // rebuilds the original order. If n is not in the pipe, the whole pipe is taken.
    while (!pipe.empty()) {
        Coord c = pipe.back();
        pipe.pop_back();
        FlowCell& cut = _board->Cell(c);
        _temporaryTraceStacks[j].push_back({c, cut._directionTrace, cut.lineColor});
        cut.DesactiveTrace();
        if (inPipe && c == n) break;
    }
}

void TraceInput::CheckPutTraceInCell(Coord p) {
    for (int i = 0; i < _pathCount; ++i) {
        auto& cut = _temporaryTraceStacks[i];
        // A cut is only restored from its top, the cell nearest the surviving pipe; otherwise the
        // pipe would come back with a gap.
        if (cut.empty() || !(cut.back().Position == p)) continue;
        while (!cut.empty()) {
            Utils::TraceInCell t = cut.back();
            FlowCell& c = _board->Cell(t.Position);
            // Another pipe still covers this cell, so the rest of the cut keeps waiting until that
            // cell is freed too.
            if (c.lineColor != 0 && !c.IsEnd()) break;
            PutTraceInCell(t.Position, t.Direction, t.Color);
            c.SetColorCell(i + 1);
            cut.pop_back();
        }
    }
}

void TraceInput::FinalizeCuts() {
    for (auto& cut : _temporaryTraceStacks) {
        for (auto& t : cut) _board->Cell(t.Position).ResetColorCell();
        cut.clear();
    }
}

void TraceInput::TintPipe(int k) {
    for (auto& c : _traceStacks[k]) _board->Cell(c).SetColorCell(k + 1);
}

void TraceInput::TouchRelease() {
    if (!_board) return;
    if (_pressOutBounds) {
        _pressOutBounds = false;
        return;
    }
    bool headInside = _board->Inside(_lastColorCell);
    // The stroke ended on the cell where it began, which is a tap or a drag that came back.
    if (headInside && _firstColorCell == _lastColorCell) {
        FlowCell& hd = _board->Cell(_lastColorCell);
        if (hd.IsEnd()) {
            hd.DesactiveTrace();
        } else {
            // A tap on a pipe cell takes that cell off its pipe as well as hiding
            // its segment, so no free-looking cell stays in a pipe.
            int k = Index(hd.lineColor);
            if (k >= 0 && k < _pathCount && !_traceStacks[k].empty() && _traceStacks[k].back() == _lastColorCell) {
                _traceStacks[k].pop_back();
                hd.DesactiveTrace();
                hd.ResetColorCell();
                if (!_traceStacks[k].empty()) _lastColorCell = _traceStacks[k].back();
            }
        }
    }
    _fingerShown = false;
    // Must run before TintPipe: it resets the tile of every cut cell, including those the new pipe
    // now covers, and the tint then colours these again.
    FinalizeCuts();
    for (int r = 0; r < _board->Height(); ++r)
        for (int c = 0; c < _board->Width(); ++c) {
            FlowCell& cell = _board->Cell({c, r});
            if (!cell.lineShown && !cell.IsEnd()) cell.ResetColorCell();
        }
    if (headInside) {
        FlowCell& hd = _board->Cell(_lastColorCell);
        int k = Index(hd.lineColor);
        if (k >= 0 && k < _pathCount) TintPipe(k);
        // The win is tested only when the head rests on a joined end point. Otherwise the head
        // gets its marker, showing where the pipe can be picked up.
        if (hd.IsEnd() && k >= 0 && k < _pathCount && IsJoined(k)) {
            if (AllColorsEnd()) _board->Win();
        } else {
            hd.circleTraceShown = true;
        }
    }
    _isEndPath = false;
    _currentTraceColor = 0;
}

bool TraceInput::IsJoined(int k) const {
    if (!_board || k < 0 || k >= _pathCount) return false;
    const auto& pipe = _traceStacks[k];
    // Two different end points are required, so a pipe that is only its starting cell does not
    // count.
    if (pipe.size() < 2 || pipe.front() == pipe.back()) return false;
    const FlowCell& a = _board->Cell(pipe.front());
    const FlowCell& b = _board->Cell(pipe.back());
    return a.IsEnd() && b.IsEnd() && a.ID == k + 1 && b.ID == k + 1;
}

bool TraceInput::AllColorsEnd() const {
    if (!_board) return false;
    // Only pipes and end points are examined; cells left empty do not hold back the win.
    for (int k = 0; k < _pathCount; ++k)
        if (!IsJoined(k)) return false;
    for (int r = 0; r < _board->Height(); ++r)
        for (int c = 0; c < _board->Width(); ++c) {
            const FlowCell& cell = _board->Cell({c, r});
            if (cell.IsEnd() && !cell.lineShown) return false;
        }
    return true;
}

void TraceInput::ShowPath() {
    // An unset isPlaying counts as not playing, and the zero test protects the modulo below.
    if (!_board || !isPlaying || !isPlaying() || _pathCount == 0) return;
    const auto& paths = _board->level()._paths;
    // The search starts after the last hinted colour and wraps. With 4 colours, a counter of 2 and
    // index 2 already joined, index 3 is drawn and the counter becomes 0.
    int i = _countShowPaths % _pathCount;
    int tries = 0;
    while (tries < _pathCount && IsJoined(i)) {
        i = (i + 1) % _pathCount;
        ++tries;
    }
    // Every colour is joined already: there is nothing to show.
    if (tries == _pathCount || i >= static_cast<int>(paths.size()) || paths[i].empty()) return;
    int color = i + 1;

    // The colour's own unfinished pipe gives way to its solution.
    for (auto& c : _traceStacks[i]) {
        _board->Cell(c).DesactiveTrace();
        _board->Cell(c).ResetColorCell();
    }
    _traceStacks[i].clear();

    const auto& path = paths[i];
    _board->Cell(path[0]).ActiveLine();
    _traceStacks[i].push_back(path[0]);
    for (size_t idx = 1; idx < path.size(); ++idx) {
        Coord p = path[idx];
        FlowCell& cell = _board->Cell(p);
        // The own pipe was cleared above, so a coloured cell here that is no end point belongs to
        // another colour and is cut first.
        if (cell.lineColor != 0 && !cell.IsEnd()) BackToCellOtherColor(p);
        PutTraceInCell(p, path[idx - 1] - p, color);
    }
    // The hint's cuts are final at once; no touch is there to take them back.
    FinalizeCuts();
    TintPipe(i);
    _countShowPaths = (i + 1) % _pathCount;
    if (AllColorsEnd()) _board->Win();
}

}  // namespace MiniGames::FlowFree
