/*
 * Sets a cell's colours and clears its flags; ResetValue keeps the index and colours, so the cell
 * stays in place.
 */
#include "games/puzzle/Shared/GridCell.h"

namespace MiniGames {

void GridCell::SetColor(engine::Color cellColor, engine::Color pointColor) {
    _startCellColor = cellColor;
    _tickHighlightColor = cellColor;
    _pointColor = pointColor;
}

void GridCell::ResetValue() {
    _ticked = false;
    _isWall = false;
    _isStartPoint = false;
}

}  // namespace MiniGames
