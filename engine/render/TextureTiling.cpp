/*
 * Splits a tiled draw into pieces that each stay within one tile. Cut works along one axis, Split
 * crosses the spans of both axes into rectangles with texture coordinates, and Draw sends these to
 * Graphics2D one by one.
 */
#include "engine/render/TextureTiling.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics2D.h"

namespace engine {

namespace {
// dst0 is never above dst1; a run that goes backwards shows in the order of uv0 and uv1 instead.
struct Span {
    float dst0, dst1;  // fraction of the drawn length
    float uv0, uv1;    // texture coordinates at dst0 and dst1
};

// Cuts the run of tile coordinates [a, a + length) where it crosses whole tiles.
std::vector<Span> Cut(float a, float length, float tile0, float tileSize) {
    std::vector<Span> out;
    if (!std::isfinite(a) || !std::isfinite(length) || length == 0.0f) return out;
    float lo = std::min(a, a + length), hi = std::max(a, a + length);
    float first = std::floor(lo);
    int cells = static_cast<int>(std::ceil(hi) - first);
    cells = std::clamp(cells, 1, TextureTiling::kMaxRepeats);
    // For a = 0.25 and length = 2, cells 0, 1 and 2 cover 0.25 to 1, 1 to 2 and 2 to 2.25, which
    // land at 0 to 0.375, 0.375 to 0.875 and 0.875 to 1 of the drawn length.
    for (int i = 0; i < cells; ++i) {
        float k = first + static_cast<float>(i);
        float s = std::max(lo, k), e = std::min(hi, k + 1.0f);
        if (e <= s) continue;
        // Where s and e land along the drawn length (reversed when the run goes backwards).
        float ts = (s - a) / length, te = (e - a) / length;
        float us = tile0 + (s - k) * tileSize, ue = tile0 + (e - k) * tileSize;
        // With a = 1 and length = -1, s = 0 lands at 1 and e = 1 lands at 0. Swapping both pairs
        // keeps the drawn size positive and mirrors the texture.
        if (ts <= te)
            out.push_back({ts, te, us, ue});
        else
            out.push_back({te, ts, ue, us});
    }
    return out;
}
}  // namespace

bool TextureTiling::Repeats(Rect t) {
    // The ends are put in order first, so that a span with a negative size is tested like any
    // other.
    float x0 = std::min(t.x, t.xMax()), x1 = std::max(t.x, t.xMax());
    float y0 = std::min(t.y, t.yMax()), y1 = std::max(t.y, t.yMax());
    return x0 < 0.0f || y0 < 0.0f || x1 > 1.0f || y1 > 1.0f;
}

std::vector<TextureTiling::Piece> TextureTiling::Split(Rect dst, Rect tiles, Rect tile) {
    std::vector<Piece> out;
    if (dst.width <= 0 || dst.height <= 0) return out;
    auto xs = Cut(tiles.x, tiles.width, tile.x, tile.width);
    auto ys = Cut(tiles.y, tiles.height, tile.y, tile.height);
    out.reserve(xs.size() * ys.size());
    for (const Span& y : ys)
        for (const Span& x : xs) {
            Rect d(dst.x + x.dst0 * dst.width, dst.y + y.dst0 * dst.height, (x.dst1 - x.dst0) * dst.width,
                   (y.dst1 - y.dst0) * dst.height);
            out.push_back({d, Rect(x.uv0, y.uv0, x.uv1 - x.uv0, y.uv1 - y.uv0)});
        }
    return out;
}

void TextureTiling::Draw(const Texture& texture, Rect dst, Rect tiles, Rect tile, Color tint) {
    for (const Piece& p : Split(dst, tiles, tile)) Graphics2D::DrawTexture(texture, p.dst, p.uv, tint);
}

}  // namespace engine
