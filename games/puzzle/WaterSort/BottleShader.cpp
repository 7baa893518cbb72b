/*
 * Draws the water of one bottle as coloured bands in screen space. Register hands DrawBottle to
 * the material system; on each draw it maps the unit outline from BottleShape onto the quad, reads
 * fill, multiplier and colours from the material, and cuts the outline into bands that FillConvex
 * paints. The cuts follow the screen's vertical, not the quad's own axes.
 */
#include "games/puzzle/WaterSort/BottleShader.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics2D.h"
#include "engine/render/Material.h"
#include "games/puzzle/WaterSort/Bottle.h"
#include "games/puzzle/WaterSort/BottleShape.h"

namespace MiniGames::WaterSort {

using engine::Color;
using engine::Vector2;

namespace {
// Draws a triangle fan from the first point, which covers the shape correctly only if it is
// convex; cutting a convex outline with straight lines keeps it so. The colour runs from bottom to
// top by height along up, and the minimum span avoids a division by zero.
void FillConvex(const std::vector<Vector2>& poly, Color bottom, Color top, Vector2 up, float low, float high) {
    if (poly.size() < 3) return;
    std::vector<engine::Vertex2D> v;
    std::vector<int> idx;
    float span = std::max(high - low, 1e-3f);
    for (auto& p : poly) {
        float k = std::clamp((p.x * up.x + p.y * up.y - low) / span, 0.0f, 1.0f);
        v.push_back({p, Color::Lerp(bottom, top, k), {0, 0}});
    }
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    engine::Graphics2D::DrawGeometry(nullptr, v, idx);
}

Color Lighter(Color c, float k) { return Color(c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a); }
Color Darker(Color c, float k) { return Color(c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a); }

void DrawBottle(const engine::ShaderContext& ctx) {
    const engine::Material& m = ctx.material;
    // Three corners are enough, since the outline is mapped as origin plus two edge vectors.
    Vector2 bl = ctx.corners[0], tl = ctx.corners[1], br = ctx.corners[3];
    Vector2 ax = br - bl, ay = tl - bl;
    float height = std::sqrt(ay.x * ay.x + ay.y * ay.y);
    float width = std::sqrt(ax.x * ax.x + ax.y * ax.y);
    if (height < 1 || width < 1) return;
    std::vector<Vector2> poly;
    for (auto p : BottleShape::Interior(width / height)) poly.push_back(bl + ax * p.x + ay * p.y);
    const Vector2 up{0, 1};  // screen points grow upwards
    float low = 1e30f;
    for (auto& p : poly) low = std::min(low, p.y);

    // Fill amounts are fractions of the upright height: fill 0.4 with multiplier 1 and height 200
    // puts the surface 80 above the lowest point.
    float scale = m.GetFloat(Bottle::kScale, 1.0f) * height;
    float level = low + m.GetFloat(Bottle::kFillAmount, 0.0f) * scale;
    Color layers[4];
    int top = -1;
    for (int i = 0; i < 4; ++i) {
        layers[i] = m.GetColor(Bottle::kColors[i], Color::clear());
        // Absent layers are clear, so the last colour with some alpha is the top one.
        if (layers[i].a > 0) top = i;
    }
    if (top < 0 || level <= low) return;
    for (int i = 0; i <= top; ++i) {
        if (layers[i].a <= 0) continue;
        float a = low + i * BottleShape::LayerFill * scale;
        // The top layer ends at the surface, not at its own boundary. With scale 200, three layers
        // and fill 0.5, layer 1 spans 40 to 80 and the top layer 80 to 100; a layer whose base is
        // above the surface is skipped.
        float b = i == top ? level : std::min(level, low + (i + 1) * BottleShape::LayerFill * scale);
        if (b <= a) continue;
        FillConvex(BottleShape::ClipBand(poly, up, a, b), Darker(layers[i], 0.12f), layers[i], up, a, b);
    }
    // A bright rim where the water meets the air.
    float rim = std::max(3.0f, height * 0.018f);
    Color surface = Lighter(layers[top], 0.45f);
    // Drawn last so that it lies over the top layer.
    FillConvex(BottleShape::ClipBand(poly, up, level - rim, level), surface, surface, up, level - rim, level);
}
}  // namespace

void BottleShader::Register() {
    if (!engine::Material::FindShader(kName)) engine::Material::RegisterShader(kName, &DrawBottle);
}

}  // namespace MiniGames::WaterSort
