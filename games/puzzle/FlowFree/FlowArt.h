#pragma once
#include <memory>

#include "engine/render/Sprite.h"

namespace MiniGames::FlowFree {

// The board's sprites, drawn by the sprite factory in white (the renderers tint
// them) at a size of one cell unit.
class FlowArt {
public:
    static constexpr float kPipeWidth = 0.32f;  // in cells; the pipe's ends are round

    static std::shared_ptr<engine::Sprite> Tile();    // a rounded square a little under one cell
    static std::shared_ptr<engine::Sprite> Circle();  // a disc of one cell across
    static std::shared_ptr<engine::Sprite> Pipe();    // a sliced capsule kPipeWidth across
    static std::shared_ptr<engine::Sprite> Wall();    // a sliced rounded bar for thick walls
    static std::shared_ptr<engine::Sprite> Ring();    // the end-point rim
};

}  // namespace MiniGames::FlowFree
