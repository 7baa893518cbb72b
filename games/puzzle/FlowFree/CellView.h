#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "games/puzzle/FlowFree/FlowCell.h"
#include "games/puzzle/FlowFree/SkinPackage.h"

namespace MiniGames::FlowFree {

// The look of one cell, following its FlowCell: the tile, the pipe segment
// toward the previous pipe cell, the end-point dot and the head of an
// unfinished pipe, and the thick walls the board gave it.
class CellView : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.FlowFree.CellView")

    engine::Ref<engine::SpriteRenderer> _startCell, _line, _point, _circleTrace;
    std::array<engine::Ref<engine::SpriteRenderer>, 4> _thickWalls;  // up, down, left, right

    // Makes the sprites of a cell at its place on the board.
    static CellView* Create(engine::Transform* board, const FlowCell& cell, Utils::Coord at, const SkinPackage& skin);
    // Shows the cell's state.
    void Show(const FlowCell& cell, const SkinPackage& skin);
    // A short bounce of the end-point dot (a colour joined).
    void Bounce();
    // A short bounce of the tile after a delay (the win wave).
    void Flash(float delay);
};

}  // namespace MiniGames::FlowFree
