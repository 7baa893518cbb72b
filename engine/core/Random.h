#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Seedable random numbers in the engine's conventions: the integer range
// excludes its maximum, the float range includes both ends.
class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static Color ColorHSV(float hMin = 0, float hMax = 1, float sMin = 0, float sMax = 1, float vMin = 0,
                          float vMax = 1);
};

}  // namespace engine
