#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// One lit, projected mesh triangle waiting for the painter's sort (far first).
struct MeshTriangle {
    Vector2 p[3];
    Vector2 uv[3];
    Color color;
    float depth;
    const Texture* texture;
};

}  // namespace engine
