#pragma once
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshSurface;
struct NavMeshData;

// The world's navigation: one Detour mesh holding a tile per enabled surface, the
// query object, and the crowd that moves every agent (with mutual avoidance)
// once a frame, after LateUpdate.
class NavMeshSystem : public EngineSystem {
public:
    static constexpr int kMaxSurfaces = 32;
    static constexpr int kMaxAgents = 256;
    static constexpr float kMaxAgentRadius = 2.0f;

    NavMeshSystem();
    ~NavMeshSystem() override;

    void AfterLateUpdate() override;
    void Shutdown() override;
    int Order() const override { return 40; }

    // Moves the crowd by dt seconds and writes the agents back to their transforms.
    void Step(float dt);
    // Builds surfaces that wait for their first build and places agents that wait for a mesh.
    void Sync();

    // Surfaces.
    void AddSurface(NavMeshSurface* s);
    void RemoveSurface(NavMeshSurface* s);
    // Replaces the surface's tile with the given data (null removes it).
    void Publish(NavMeshSurface* s, const std::shared_ptr<NavMeshData>& data);
    bool HasMesh() const { return _tileCount > 0; }

    // Agents.
    void AddAgent(NavMeshAgent* a);
    void RemoveAgent(NavMeshAgent* a);
    // Puts the agent's crowd entry at a point (re-creating it); false when no mesh is near.
    bool PlaceAgent(NavMeshAgent* a, Vector3 position);
    dtCrowdAgent* CrowdAgent(int index);

    // Queries.
    dtNavMesh* navMesh() const { return _nav; }
    dtNavMeshQuery* query() const { return _query; }
    dtCrowd* crowd() const { return _crowd; }
    const dtQueryFilter& Filter(int areaMask);
    // Nearest mesh point inside the box of the given half extents around p.
    bool FindNearest(Vector3 p, Vector3 halfExtents, int areaMask, unsigned int& ref, Vector3& nearest);
    Vector3 PlacementExtents() const;
    // Bumped whenever the mesh changes.
    int version() const { return _version; }

private:
    struct SurfaceEntry {
        Ref<NavMeshSurface> surface;
        NavMeshSurface* raw = nullptr;
        int slot = -1;
        unsigned int tileRef = 0;
        bool pendingBuild = false;
    };
    SurfaceEntry* Find(NavMeshSurface* s);
    void RemoveTile(SurfaceEntry& e);

    dtNavMesh* _nav = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
    std::unique_ptr<dtQueryFilter> _filter;
    std::vector<SurfaceEntry> _surfaces;
    std::vector<Ref<NavMeshAgent>> _agents;
    int _tileCount = 0;
    int _version = 0;
    bool _syncing = false;
    bool _dirty = true;  // something may wait for a build or a placement
};

}  // namespace engine
