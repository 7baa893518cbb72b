#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One piece of walkable-or-blocking geometry for a navigation build, already in world space.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // index triples, outward faces counter-clockwise (as Mesh)
};

}  // namespace engine
