#pragma once
#include <memory>
#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

// Runs the Recast pipeline over world-space geometry and packs the result as a
// Detour tile. Returns null (with a warning) when nothing walkable results.
class NavMeshBuilder {
public:
    static std::shared_ptr<NavMeshData> Build(const std::vector<NavMeshBuildSource>& sources,
                                              const NavMeshBuildSettings& settings);
};

}  // namespace engine
