/*
 * Changes the drawing state of one cell, with end points guarded: once pointShown is set, trace
 * colours and tile resets no longer alter the cell's colours.
 */
#include "games/puzzle/FlowFree/FlowCell.h"

namespace MiniGames::FlowFree {

void FlowCell::SetColorStart(int color) {
    // Must come before pointShown is set, because SetColorTrace returns at once on an end point.
    SetColorTrace(color);
    tileColor = color;
    pointShown = true;
}

void FlowCell::SetColorTrace(int color) {
    if (pointShown) return;
    circleColor = color;
    lineColor = color;
}

void FlowCell::ResetColorCell() {
    if (!pointShown) tileColor = 0;
}

int FlowCell::SideOf(Utils::Coord d) {
    if (d.Y == 1) return Down;
    if (d.Y == -1) return Up;
    if (d.X == 1) return Right;
    if (d.X == -1) return Left;
    return -1;
}

bool FlowCell::IsWallInDirection(Utils::Coord direction) const {
    int side = SideOf(direction);
    return side >= 0 && thickWalls[side];
}

void FlowCell::SetThickWalls(Utils::Coord direction, bool shown) {
    // Equal parts, such as (0, 0) or (1, 1), name no side and change nothing.
    if (direction.X == direction.Y) return;
    int side = SideOf(direction);
    if (side >= 0) thickWalls[side] = shown;
}

// Only the sign counts, and rows go before columns. A zero direction shows the line but keeps the
// former segment.
void FlowCell::ActiveTrace(Utils::Coord d) {
    lineShown = true;
    if (d.Y < 0)
        segment = Segment::Up;
    else if (d.Y > 0)
        segment = Segment::Down;
    else if (d.X > 0)
        segment = Segment::Right;
    else if (d.X < 0)
        segment = Segment::Left;
    _directionTrace = d;
}

void FlowCell::DesactiveTrace() {
    lineShown = false;
    segment = Segment::None;
    // An end point keeps its line colour here, so lineShown is what tells that its pipe is gone.
    SetColorTrace(0);
}

void FlowCell::ActiveLine() {
    lineShown = true;
    segment = Segment::Dot;
}

}  // namespace MiniGames::FlowFree
