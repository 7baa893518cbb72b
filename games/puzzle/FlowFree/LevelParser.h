#pragma once
#include <optional>
#include <string>

#include "games/puzzle/FlowFree/Level.h"

namespace MiniGames::FlowFree {

// Reads one level line:
//   header;path;path;...
// The header is "size,_,number,colours,_,holes,walls": the size "W" or "W:H"
// (any of ':' '+' 'B' 'W' '_' 'I' separates W and H), holes as cell numbers
// joined by ':', walls as "a|b" pairs joined by ':'. Each path lists its cell
// numbers joined by ','; cell n is column n mod W, row n div W.
class LevelParser {
public:
    // Boards are at most this many cells on a side and hold at most this many colours.
    static constexpr int MaxSide = 64;
    static constexpr int MaxColors = 16;

    // The level, or nothing with the reason in error: a number that does not
    // read, a colour count that does not match the paths, a cell off the board,
    // a path of fewer than two cells.
    static std::optional<Logic::Level> ParseLevel(const std::string& line, std::string* error = nullptr);
};

}  // namespace MiniGames::FlowFree
