#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "games/puzzle/WaterSort/LevelData.h"

namespace MiniGames::WaterSort {

// Proves a level solvable by search: a depth-first search over pour states with
// every visited state hashed (bottles are interchangeable, so a state is kept by
// its sorted bottles). The pours are the game's: the top run of one bottle into
// an empty bottle or onto the same top colour, as much as there is room for.
class WaterSortSolver {
public:
    enum class Status { Solved, Unsolvable, GaveUp };
    struct Result {
        Status status = Status::GaveUp;
        std::vector<std::pair<int, int>> moves;  // (from, to) bottle indices in level order
        size_t statesVisited = 0;
    };

    explicit WaterSortSolver(size_t maxStates = 2'000'000) : _maxStates(maxStates) {}
    Result Solve(const LevelData& level) const;

    // A bottle as colour ids, bottom first (0 = no layer).
    using Bottle = std::vector<uint8_t>;
    using State = std::vector<Bottle>;
    // Colour ids from 1 by first appearance; false when there are more than 255 colours.
    static bool ToState(const LevelData& level, State& out);
    static bool IsWon(const State& s);

private:
    size_t _maxStates;
};

}  // namespace MiniGames::WaterSort
