#pragma once
#include <vector>

#include "games/puzzle/FlowFree/Utils.h"

namespace MiniGames::FlowFree::Logic {

// One parsed level line. Colour ids are 1-based: path k - 1 belongs to colour k.
struct Level {
    int _rows = 0;       // the board width W (columns)
    int _cols = 0;       // the board height H (rows)
    int _numLevel = 0;   // the level's own number, kept but not used by the game
    int _pathCount = 0;  // the number of colours
    int _record = 0;
    std::vector<Utils::Coord> _cellDefaults;       // empty cells (holes)
    std::vector<Utils::Wall> _cellWalls;           // inner walls
    std::vector<std::vector<Utils::Coord>> _paths;  // the solution, one path per colour

    int Width() const { return _rows; }
    int Height() const { return _cols; }
};

}  // namespace MiniGames::FlowFree::Logic
