#pragma once

namespace Varnel {

// A float interval with a uniform random value inside it.
struct RangeFloat {
    float min = 0.0f;
    float max = 0.0f;
    float GetRandomValue() const;
    // Both ends included.
    bool Inside(float v) const { return min <= v && v <= max; }
};

}  // namespace Varnel
