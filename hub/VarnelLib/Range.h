#pragma once

namespace Varnel {

// A float interval.
struct Range {
    float min = 0.0f;
    float max = 0.0f;
    float length() const { return max - min; }
};

}  // namespace Varnel
