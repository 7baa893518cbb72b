#pragma once
#include "engine/core/Color.h"

namespace engine {

// A colour (rgb) at a position of a Gradient, 0..1.
struct GradientColorKey {
    Color color;
    float time = 0;
};

}  // namespace engine
