#pragma once

namespace MiniGames::FlowFree {

// Small value types of the flow puzzle.
struct Utils {
    // A cell position: X the column, Y the row (row 0 at the top).
    struct Coord {
        int X = 0;
        int Y = 0;
        Coord operator+(const Coord& o) const { return {X + o.X, Y + o.Y}; }
        Coord operator-(const Coord& o) const { return {X - o.X, Y - o.Y}; }
        Coord operator*(int k) const { return {X * k, Y * k}; }
        bool operator==(const Coord&) const = default;
    };
    // A thick wall drawn on cell Init, on its side that faces End.
    struct Wall {
        Coord Init;
        Coord End;
    };
    // One pipe cell saved while it is cut: its place, its direction back to the
    // previous pipe cell and its colour id. Equal when their positions are.
    struct TraceInCell {
        Coord Position;
        Coord Direction;
        int Color = 0;
        bool operator==(const TraceInCell& o) const { return Position == o.Position; }
    };
};

}  // namespace MiniGames::FlowFree
