#pragma once
#include "engine/core/Math.h"

namespace engine {

// The answer of a navigation-mesh query.
struct NavMeshHit {
    Vector3 position{Mathf::Infinity};
    Vector3 normal{0};
    float distance = Mathf::Infinity;
    int mask = 0;  // area bit of the polygon found
    bool hit = false;
};

}  // namespace engine
