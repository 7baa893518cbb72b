#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class Texture;

// Draws a texture repeated over a rectangle. Coordinates are counted in tiles:
// a span from 0 to 1 shows the tile once, 0.25 to 2.25 shows it shifted a
// quarter and twice. The tile is a part of the texture (0..1 texture
// coordinates, a sprite's own rectangle) and each repeat is drawn as its own
// piece, so only the tile's texels are ever sampled.
class TextureTiling {
public:
    struct Piece {
        Rect dst;  // part of the drawn rectangle
        Rect uv;   // its texture coordinates (a negative size runs backwards)
    };
    // More repeats than this along one axis are left out (a runaway scale would
    // otherwise cost a draw per repeat).
    static constexpr int kMaxRepeats = 64;

    // The pieces that draw `tiles` (in tile units) over dst.
    static std::vector<Piece> Split(Rect dst, Rect tiles, Rect tile);
    static void Draw(const Texture& texture, Rect dst, Rect tiles, Rect tile, Color tint);
    // Whether a span of tiles leaves the single tile 0..1 (then the plain draw
    // would sample outside it).
    static bool Repeats(Rect tiles);
};

}  // namespace engine
