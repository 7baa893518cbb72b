#pragma once
#include "engine/core/Math.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Queries on the navigation mesh of every enabled NavMeshSurface.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest point of the mesh within maxDistance of source.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
    // A path between two points near the mesh; true when a complete or partial path exists.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
};

}  // namespace engine
