#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The result of a navigation build: one Detour tile, ready to be added to the world's mesh.
struct NavMeshData {
    std::vector<unsigned char> tile;
    Vector3 boundsMin{0}, boundsMax{0};
    int polygonCount = 0;
};

}  // namespace engine
