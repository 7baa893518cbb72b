/*
 * Takes one heart per miss: from 3, the count drops to 2 and index 2, the last heart, is hidden.
 */
#include "games/puzzle/Shared/HeartRow.h"

namespace MiniGames {

HeartRow::Loss HeartRow::UpdateView(bool isChange) {
    Loss loss;
    if (isChange || _size == 0 || _heartCount <= 0) return loss;
    _heartCount -= 1;
    loss.lost = true;
    loss.hiddenIndex = _heartCount;
    loss.gameOver = _heartCount <= 0;
    return loss;
}

}  // namespace MiniGames
