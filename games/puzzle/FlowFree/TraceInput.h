#pragma once
#include <functional>
#include <vector>

#include "games/puzzle/FlowFree/FlowBoard.h"
#include "games/puzzle/FlowFree/Utils.h"

namespace MiniGames::FlowFree {

// Turns touches on the board into pipes. Points are in board units: cell
// (column c, row r) is centred on (c, -r). A press on an end point or a pipe
// starts a drag, each drag step moves the head one cell, stepping back along
// the pipe shortens it, crossing another colour cuts that colour (the cut part
// comes back if the finger backs off before the release), reaching the partner
// end point joins the colour. A colour is joined when its pipe runs from one of
// its end points to the other, whatever its length.
class TraceInput {
public:
    using Coord = Utils::Coord;

    // A new level on the board: every pipe and mark is cleared; the head kept
    // from the last level may lie off the new board.
    void Init(FlowBoard* board, int pathCount);

    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    // One touch event: a press, a drag or a release (stationary and cancelled do nothing).
    void ProcessTouch(Phase phase, float u, float v);

    void TouchDown(float u, float v);
    void TouchDrag(float u, float v);
    void TouchRelease();
    // The hint: draws the stored solution of the next colour not yet joined.
    // Nothing happens outside play or when every colour is joined.
    void ShowPath();

    bool IsJoined(int colorIndex) const;
    // Every colour joined and every end point showing its line.
    bool AllColorsEnd() const;

    // The cell under a point in board units (rounded, halves to even).
    static Coord CellOf(float u, float v);

    const std::vector<std::vector<Coord>>& traceStacks() const { return _traceStacks; }
    int currentTraceColor() const { return _currentTraceColor; }
    Coord lastColorCell() const { return _lastColorCell; }
    bool fingerShown() const { return _fingerShown; }
    int countShowPaths() const { return _countShowPaths; }

    std::function<bool()> isPlaying;  // the hint works only while this holds
    std::function<void()> onTouchSound;
    std::function<void()> onConnectSound;
    std::function<void()> onCutSound;  // the finger cut another colour's pipe

private:
    int Index(int color) const { return color - 1; }
    bool Contains(int k, Coord c) const;
    void GoToDirection(Coord d);
    void PutTraceInCell(Coord n, Coord direction, int color);
    void BackToCell(Coord n);
    void BackToCellOtherColor(Coord n);
    void CheckPutTraceInCell(Coord p);
    // Makes the cuts of this touch final: their tiles go back to default.
    void FinalizeCuts();
    void TintPipe(int k);

    FlowBoard* _board = nullptr;
    int _pathCount = 0;
    int _currentTraceColor = 0;
    std::vector<std::vector<Coord>> _traceStacks;
    std::vector<std::vector<Utils::TraceInCell>> _temporaryTraceStacks;
    Coord _firstColorCell;
    Coord _lastColorCell;
    bool _isEndPath = false;
    bool _pressOutBounds = false;
    bool _fingerShown = false;
    int _countShowPaths = 0;
};

}  // namespace MiniGames::FlowFree
