#pragma once
#include "engine/core/Color.h"

namespace MiniGames {

// A column and a row on a puzzle board.
struct CellIndex {
    int x = 0;
    int y = 0;
    bool operator==(const CellIndex&) const = default;
};

// The state of one cell of a path puzzle's grid, shared by the path puzzles'
// cells: its index, its flags and the colours of its tile, dot and highlight.
class GridCell {
public:
    bool Ticked() const { return _ticked; }
    bool IsLocked() const { return _isWall; }
    bool IsStartingPoint() const { return _isStartPoint; }
    CellIndex Index() const { return _index; }
    void SetIndex(CellIndex index) { _index = index; }

    // The tile and highlight take cellColor, the end-point dot pointColor.
    void SetColor(engine::Color cellColor, engine::Color pointColor);
    // Clears the three flags.
    void ResetValue();

    engine::Color startCellColor() const { return _startCellColor; }
    engine::Color pointColor() const { return _pointColor; }
    engine::Color tickHighlightColor() const { return _tickHighlightColor; }
    engine::Color defaultColor() const { return _defaultColor; }
    void setDefaultColor(engine::Color c) { _defaultColor = c; }

protected:
    engine::Color _defaultColor = engine::Color::white();
    engine::Color _startCellColor = engine::Color::white();
    engine::Color _pointColor = engine::Color::white();
    engine::Color _tickHighlightColor = engine::Color::white();
    CellIndex _index;
    bool _ticked = false;
    bool _isWall = false;
    bool _isStartPoint = false;
};

}  // namespace MiniGames
