#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace MiniGames::WaterSort {

// Where the bottles of a level stand: rows of at most limitPerRow bottles, the
// first bottles in the lowest row, each row centred on x = 0.
class BottleLayout {
public:
    static std::vector<engine::Vector3> AlignBottles(int count, int limitPerRow = 4, float spaceX = 1.0f,
                                                     float spaceY = 2.0f);
};

}  // namespace MiniGames::WaterSort
