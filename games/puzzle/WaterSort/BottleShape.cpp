/*
 * Does the geometry of a glass and its water. Interior gives the outline, ClipBand cuts it by two
 * level lines, Area measures the piece and LevelForArea searches for the level that holds a wanted
 * area. Build runs these over a sweep of tilts and turns the results into curves, then reads the
 * fill samples backwards to get the pouring tilts. The functions share no state, and the clipping
 * expects convex polygons with their points in order.
 */
#include "games/puzzle/WaterSort/BottleShape.h"

#include <algorithm>
#include <cmath>

namespace MiniGames::WaterSort {

using engine::Vector2;

namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Keeps the side of the polygon where dot(p, n) >= c.
std::vector<Vector2> ClipHalf(const std::vector<Vector2>& poly, Vector2 n, float c) {
    // Walks the edges, keeping each start point on the wanted side and adding a point where an
    // edge crosses the line. The signs differ at a crossing, so da - db cannot be zero: distances
    // 3 and -1 put the new point 0.75 of the way along.
    std::vector<Vector2> out;
    size_t count = poly.size();
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % count];
        float da = Dot(a, n) - c, db = Dot(b, n) - c;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

float MinHeight(const std::vector<Vector2>& poly, Vector2 up) {
    float m = 1e30f;
    for (auto& p : poly) m = std::min(m, Dot(p, up));
    return m;
}

// Keys every few degrees, with slopes from the neighbours so the curve runs smoothly.
engine::AnimationCurve Sampled(const std::vector<float>& angles, const std::vector<float>& values) {
    engine::AnimationCurve c;
    for (size_t i = 0; i < angles.size(); ++i) {
        // The end keys have one neighbour, so they use a one-sided slope. At least two distinct
        // angles are needed, or the division has a zero divisor.
        size_t a = i == 0 ? 0 : i - 1, b = std::min(i + 1, angles.size() - 1);
        float slope = (values[b] - values[a]) / (angles[b] - angles[a]);
        c.AddKey(engine::Keyframe(angles[i], values[i], slope, slope));
    }
    return c;
}
}  // namespace

// The outline runs from the top left down around the arc to the top right. For a width to height
// ratio of 0.3 the arc is 0.15 high in unit coordinates, which becomes a true half circle once
// scaled; the cap at 0.5 flattens it for glasses wider than they are high.
std::vector<Vector2> BottleShape::Interior(float aspect, int segments) {
    // A half-round bottom: radius half the width, in unit coordinates.
    float rx = 0.5f, ry = std::min(0.5f * aspect, 0.5f);
    std::vector<Vector2> poly;
    poly.push_back({0, 1});
    for (int i = 0; i <= segments; ++i) {
        float a = static_cast<float>(M_PI) * (1.0f + static_cast<float>(i) / segments);
        poly.push_back({0.5f + rx * std::cos(a), ry + ry * std::sin(a)});
    }
    poly.push_back({1, 1});
    return poly;
}

std::vector<Vector2> BottleShape::ClipBand(const std::vector<Vector2>& poly, Vector2 up, float low, float high) {
    if (high <= low || poly.size() < 3) return {};
    auto band = ClipHalf(poly, up, low);
    if (band.size() < 3) return {};
    // Keeping points at or below high is the same as keeping those at or above -high along the
    // reversed direction.
    band = ClipHalf(band, -up, -high);
    return band.size() < 3 ? std::vector<Vector2>{} : band;
}

// Shoelace sum; the absolute value makes the winding order irrelevant, and an empty polygon gives
// 0.
float BottleShape::Area(const std::vector<Vector2>& poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 p = poly[i], q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}

float BottleShape::LevelForArea(const std::vector<Vector2>& poly, Vector2 up, float area) {
    // The highest point is found as the negated minimum along the reversed direction. The area
    // below a level only grows as the level rises, so halving the interval 40 times closes in on
    // the answer; an area larger than the polygon ends at its top.
    float lo = MinHeight(poly, up), hi = -MinHeight(poly, -up);
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (lo + hi);
        if (Area(ClipBand(poly, up, MinHeight(poly, up), mid)) < area)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5f * (lo + hi);
}

std::vector<Vector2> BottleShape::Tilted(float width, float height, float degrees) {
    float r = degrees * static_cast<float>(M_PI) / 180.0f, c = std::cos(r), s = std::sin(r);
    std::vector<Vector2> out;
    for (auto p : Interior(width / height)) {
        // Scaled to real size before turning, because a rotation in unit coordinates would distort
        // the glass.
        Vector2 q{(p.x - 0.5f) * width, (p.y - 0.5f) * height};
        out.push_back({q.x * c - q.y * s, q.x * s + q.y * c});
    }
    return out;
}

BottleShape::Tables BottleShape::Build(float width, float height) {
    Tables t;
    for (int k = 0; k <= 4; ++k) t.fillOrderValues[k] = LayerFill * k;
    const Vector2 up{0, 1};
    // The upright glass is the reference: the area k layers take here is the amount to preserve at
    // each tilt.
    auto upright = Tilted(width, height, 0);
    float base = MinHeight(upright, up);

    std::vector<float> angles, scale, fill, speed;
    for (int deg = 0; deg <= 90; deg += 5) {
        auto poly = Tilted(width, height, static_cast<float>(deg));
        float low = MinHeight(poly, up);
        // Tilting counter-clockwise lowers the upper-left corner: the lip that pours.
        float r = deg * static_cast<float>(M_PI) / 180.0f;
        // The corner (-width / 2, height / 2) after rotation. At 90 degrees it is level with the
        // lowest point, so the glass holds nothing there.
        Vector2 lip{-0.5f * width * std::cos(r) - 0.5f * height * std::sin(r),
                    -0.5f * width * std::sin(r) + 0.5f * height * std::cos(r)};
        // The multiplier that keeps the water of the layers still held at this
        // tilt (1 to 4, those below the lip), averaged: one number per tilt
        // serves every level about equally well.
        float held = Area(ClipBand(poly, up, low, lip.y));
        float m = 0;
        int counted = 0;
        for (int k = 1; k <= 4; ++k) {
            float f = LayerFill * k;
            float area = Area(ClipBand(upright, up, base, base + f * height));
            // The first layer is counted even when it no longer fits, so counted is at least 1 for
            // the division below.
            if (area > held && counted > 0) break;
            // Water depth in the tilted glass divided by its upright depth; at 0 degrees this
            // comes to about 1.
            m += (LevelForArea(poly, up, area) - low) / (f * height);
            ++counted;
        }
        m /= static_cast<float>(counted);
        // Solves fill x multiplier x height = lip height above the lowest point. Upright this
        // gives about 1, and it falls to about 0 at 90 degrees.
        float f = std::max(0.0f, (lip.y - low) / (m * height));
        angles.push_back(static_cast<float>(deg));
        scale.push_back(m);
        fill.push_back(std::min(f, 1.0f));
        speed.push_back(1.6f - 0.8f * deg / 90.0f);  // quick at first, slower while pouring
    }
    t.scaleAndRotation = Sampled(angles, scale);
    t.fillAmount = Sampled(angles, fill);
    t.rotationSpeed = Sampled(angles, speed);
    // The tilt at which the water left behind (3, 2, 1 or no layers) reaches the lip.
    for (int i = 0; i < 4; ++i) {
        // Index 0 wants three layers left (0.6) and index 3 wants none, matching the rotationIndex
        // that BottleRack puts in a pour.
        float want = t.fillOrderValues[3 - i];
        size_t k = 0;
        while (k + 1 < fill.size() && fill[k + 1] > want) ++k;
        // No sample came down to the wanted fill, so the full tilt is used.
        if (k + 1 >= fill.size()) {
            t.rotationValues[i] = 90.0f;
            continue;
        }
        // Linear interpolation between samples: fills of 0.7 and 0.5 around a wanted 0.6 give 0.5,
        // or 2.5 degrees into the 5 degree step.
        float a = (fill[k] - want) / (fill[k] - fill[k + 1]);
        t.rotationValues[i] = angles[k] + a * (angles[k + 1] - angles[k]);
    }
    return t;
}

}  // namespace MiniGames::WaterSort
