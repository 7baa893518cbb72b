/*
 * Computes centred grid positions for a number of bottles, row by row, with y growing by spaceY
 * from one row to the next.
 */
#include "games/puzzle/WaterSort/BottleLayout.h"

#include <algorithm>

namespace MiniGames::WaterSort {

std::vector<engine::Vector3> BottleLayout::AlignBottles(int count, int limitPerRow, float spaceX, float spaceY) {
    std::vector<engine::Vector3> out;
    if (count <= 0) return out;
    limitPerRow = std::max(1, limitPerRow);
    int rows = (count + limitPerRow - 1) / limitPerRow;
    for (int i = 0; i < rows; ++i) {
        // The last row takes what is left: 6 bottles at 4 per row give rows of 4 and 2, the 2 at x
        // = -0.5 and 0.5 when spaceX is 1.
        int k = std::min(limitPerRow, count - i * limitPerRow);
        for (int j = 0; j < k; ++j)
            out.emplace_back(spaceX * j - spaceX * (k - 1) / 2.0f, spaceY * i - spaceY * (rows - 1) / 2.0f, 0.0f);
    }
    return out;
}

}  // namespace MiniGames::WaterSort
