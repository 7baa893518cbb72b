#pragma once
#include <vector>

#include "engine/nav/NavMeshBuildSource.h"

namespace engine {

class Scene;

// Gathers the static geometry of a scene for a navigation build: the meshes of active
// objects whose MeshFilter is marked static, in world space.
std::vector<NavMeshBuildSource> CollectNavMeshSources(const Scene& scene);

}  // namespace engine
