#pragma once
#include <algorithm>
#include <cmath>

// Back-off of ad loads: 2^min(6, attempt) seconds (2, 4, ... 64, then 64).
struct RetryPolicy {
    static float DelaySeconds(int attempt) {
        return static_cast<float>(std::pow(2.0, std::min(6, std::max(0, attempt))));
    }
};
