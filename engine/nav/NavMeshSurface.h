#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

// Builds the navigation mesh at run time from the static geometry of its scene and
// keeps it in the world while enabled. The first build happens when the mesh is first
// needed after the surface is enabled; BuildNavMesh rebuilds on request (after the
// level changed).
class NavMeshSurface : public Behaviour {
public:
    ENGINE_TYPE_NAME("NavMeshSurface")
    NavMeshBuildSettings settings;

    // Gathers the scene's static geometry and rebuilds; false when nothing walkable results.
    bool BuildNavMesh();
    // Takes the surface's mesh out of the world.
    void RemoveData();
    const std::shared_ptr<NavMeshData>& navMeshData() const { return _data; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavMeshData> _data;
};

}  // namespace engine
