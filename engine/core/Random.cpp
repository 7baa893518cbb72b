/*
 * Draws random values from the generator of the current engine context, so one seed fixes the
 * whole sequence for that context. The shaped results, such as points, rotations and colours, are
 * built from the float Range, which makes one distribution draw per call. Adding, removing or
 * reordering calls therefore changes what later calls return for a given seed.
 */
#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/RandomState.h"

namespace engine {

RandomState::RandomState(uint32_t seed) {
    // Zero asks for a clock-based seed here, while InitState(0) seeds with a literal zero and
    // stays repeatable.
    if (seed == 0)
        seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    _gen.seed(seed);
}

namespace {
std::mt19937& G() { return Engine::Current().random().gen(); }
}  // namespace

void Random::InitState(uint32_t seed) { Engine::Current().random().Seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the minimum without drawing, so the sequence does not
    // advance. Range(0, 3) yields 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(G());
}

float Random::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    float t = d(G());
    return a + (b - a) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
    float ang = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // a draw of 0.25 gives radius 0.5, which encloses a quarter of the disc.
    float r = std::sqrt(value());
    return {std::cos(ang) * r, std::sin(ang) * r};
}

Vector3 Random::onUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z with a uniform angle
    // spreads points evenly.
    float z = Range(-1.0f, 1.0f);
    float ang = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(ang), r * std::sin(ang), z};
}

// Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
    return Quat::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

Color Random::ColorHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax) {
    float h = Range(hMin, hMax), s = Range(sMin, sMax), v = Range(vMin, vMax);
    // Keeps the fraction, so hue 1 wraps to 0 and hues outside 0..1 stay usable.
    h = h - std::floor(h);
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    // Selects one of six hue sectors. Hue 0.5 with full saturation and value gives c = 1, x = 1
    // and sector 3, which is cyan; m lifts the channels to the chosen brightness.
    int seg = static_cast<int>(h * 6.0f) % 6;
    switch (seg) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return Color(r + m, g + m, b + m, 1.0f);
}

}  // namespace engine
