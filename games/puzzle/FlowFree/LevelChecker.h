#pragma once
#include <string>
#include <vector>

#include "games/puzzle/FlowFree/Level.h"

namespace MiniGames::FlowFree {

// Checks that a level can be played as written: its solution paths run between
// neighbouring cells without crossing a wall or a hole, no cell is used twice,
// and together they cover every cell that is not a hole. Walls and holes must
// sit on the board between neighbours.
class LevelChecker {
public:
    // The problems found; empty when the level is sound.
    static std::vector<std::string> Check(const Logic::Level& level);
};

}  // namespace MiniGames::FlowFree
