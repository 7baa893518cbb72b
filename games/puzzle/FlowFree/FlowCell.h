#pragma once
#include <array>

#include "games/puzzle/FlowFree/Utils.h"
#include "games/puzzle/Shared/GridCell.h"

namespace MiniGames::FlowFree {

// The state of one flow puzzle cell, which is also the state of the game: a
// cell is an end point when its dot shows, it holds a pipe when its line shows,
// and the line's colour names the pipe's colour. Colours are ids (1-based, 0 = none);
// the view maps them to the skin's colours.
class FlowCell : public GridCell {
public:
    enum Side { Up = 0, Down = 1, Left = 2, Right = 3 };
    // The segment drawn from the cell toward the previous pipe cell.
    enum class Segment { None, Dot, Up, Down, Left, Right };

    // An end point of a colour: dot and line colour, tile tint.
    void SetColorStart(int color);
    // The line and head take the colour (end points keep their own).
    void SetColorTrace(int color);
    void SetColorCell(int color) { tileColor = color; }
    // The tile back to its default (end points keep theirs).
    void ResetColorCell();
    bool IsEnd() const { return pointShown; }

    // The wall side a one-cell direction chooses: row +1 down, row -1 up,
    // column +1 right, column -1 left, tested in that order; -1 for none.
    static int SideOf(Utils::Coord direction);
    bool IsWallInDirection(Utils::Coord direction) const;
    void SetThickWalls(Utils::Coord direction, bool shown);
    void SetThickWalls(bool up, bool down, bool left, bool right) { thickWalls = {up, down, left, right}; }
    void SetThinWalls(bool up, bool down, bool left, bool right) { thinWalls = {up, down, left, right}; }

    // Shows the line as a segment toward the direction and keeps the direction.
    void ActiveTrace(Utils::Coord direction);
    // Hides the line and clears its colour.
    void DesactiveTrace();
    // A zero-length pipe on an end point.
    void ActiveLine();

    int ID = -1;
    bool pointShown = false;
    bool lineShown = false;
    int lineColor = 0;
    Segment segment = Segment::None;
    bool circleTraceShown = false;
    int circleColor = 0;
    bool startCellShown = true;  // the tile; hidden on a hole
    int tileColor = 0;           // 0: the default colour
    Utils::Coord _directionTrace;
    std::array<bool, 4> thickWalls{};
    std::array<bool, 4> thinWalls{};
};

}  // namespace MiniGames::FlowFree
