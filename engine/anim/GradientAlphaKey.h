#pragma once

namespace engine {

// An alpha at a position of a Gradient, 0..1.
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

}  // namespace engine
