#pragma once
#include <vector>

#include "engine/core/Color.h"

namespace MiniGames::FlowFree {

// The colours of one flow colour: the tint of its joined pipe's tiles and of its
// end points' tiles, and the colour of its dots, pipe and head.
struct CellColor {
    engine::Color cellColor;
    engine::Color pointColor;
};

// The colour table of the board: entry k - 1 belongs to colour id k.
class SkinPackage {
public:
    static constexpr int kColors = 16;

    std::vector<CellColor> CellColors;
    engine::Color defaultTile;  // the tile of a free cell

    // Sixteen bright colours that stay apart on the dark board.
    static SkinPackage Default();
    // The colours of a colour id; a colour id off the table gives the free tile and white.
    CellColor Of(int colorId) const;
};

}  // namespace MiniGames::FlowFree
