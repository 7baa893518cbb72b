/*
 * Keeps one Detour mesh, its query and a crowd in step with the registered surfaces and agents.
 * Registering sets _dirty, and Sync then does the waiting work: it builds pending surfaces first,
 * so that agents can be placed on the result. Step runs Sync, lets the agents prepare, updates the
 * crowd and hands the results back to them. FindNearest calls Sync too, so a query can trigger the
 * first build. Each tile added or removed raises _version, which tells Sync when a failed
 * placement deserves another try.
 */
#include "engine/nav/NavMeshSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "poly refs are stored as unsigned int");

NavMeshSystem::NavMeshSystem() {
    _nav = dtAllocNavMesh();
    // Every surface is one tile at the same grid cell, on its own layer: a single huge
    // cell so that any position maps to it.
    dtNavMeshParams p;
    std::memset(&p, 0, sizeof(p));
    p.orig[0] = -50000.0f;
    p.orig[2] = -50000.0f;
    p.tileWidth = 100000.0f;
    p.tileHeight = 100000.0f;
    // 32 tiles take 5 bits and 65536 polygons take 16, which leaves 11 of the 32 reference bits
    // for Detour's salt. Detour refuses fewer than 10, so only one of the two limits can be
    // doubled.
    p.maxTiles = kMaxSurfaces;
    p.maxPolys = 1 << 16;
    if (dtStatusFailed(_nav->init(&p))) Debug::LogError("Navigation: could not create the mesh");
    _query = dtAllocNavMeshQuery();
    if (dtStatusFailed(_query->init(_nav, 4096))) Debug::LogError("Navigation: could not create the query");
    _crowd = dtAllocCrowd();
    if (!_crowd->init(kMaxAgents, kMaxAgentRadius, _nav)) Debug::LogError("Navigation: could not create the crowd");
    _filter = std::make_unique<dtQueryFilter>();
}

NavMeshSystem::~NavMeshSystem() { Shutdown(); }

// Agents get index -1 so that none keeps an index into the freed crowd. The pointers are set to
// null because the destructor calls this again.
void NavMeshSystem::Shutdown() {
    for (auto& a : _agents)
        if (a) a->_crowdIndex = -1;
    _agents.clear();
    _surfaces.clear();
    dtFreeCrowd(_crowd);
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_nav);
    _crowd = nullptr;
    _query = nullptr;
    _nav = nullptr;
}

void NavMeshSystem::AfterLateUpdate() { Step(Time::deltaTime()); }

NavMeshSystem::SurfaceEntry* NavMeshSystem::Find(NavMeshSurface* s) {
    for (auto& e : _surfaces)
        if (e.raw == s) return &e;
    return nullptr;
}

// Takes the lowest free slot: with 0 and 2 in use, the new surface gets 1. A surface without data
// waits for Sync to build it; one with data is published at the end, after push_back, because
// Publish looks up the entry.
void NavMeshSystem::AddSurface(NavMeshSurface* s) {
    if (Find(s)) return;
    std::vector<bool> used(kMaxSurfaces, false);
    for (auto& e : _surfaces) used[static_cast<size_t>(e.slot)] = true;
    auto it = std::find(used.begin(), used.end(), false);
    if (it == used.end()) {
        Debug::LogError("Navigation: too many surfaces enabled at once");
        return;
    }
    SurfaceEntry e;
    e.surface = Ref<NavMeshSurface>(s);
    e.raw = s;
    e.slot = static_cast<int>(it - used.begin());
    e.pendingBuild = !s->navMeshData();
    _surfaces.push_back(e);
    _dirty = true;
    if (s->navMeshData()) Publish(s, s->navMeshData());
}

void NavMeshSystem::RemoveTile(SurfaceEntry& e) {
    if (!e.tileRef || !_nav) return;
    _nav->removeTile(e.tileRef, nullptr, nullptr);
    e.tileRef = 0;
    --_tileCount;
    ++_version;
    _dirty = true;
}

void NavMeshSystem::RemoveSurface(NavMeshSurface* s) {
    auto it = std::find_if(_surfaces.begin(), _surfaces.end(), [s](auto& e) { return e.raw == s; });
    if (it == _surfaces.end()) return;
    RemoveTile(*it);
    _surfaces.erase(it);
}

void NavMeshSystem::Publish(NavMeshSurface* s, const std::shared_ptr<NavMeshData>& data) {
    SurfaceEntry* e = Find(s);
    if (!e || !_nav) return;
    // Even a null publish ends the wait for a first build; otherwise Sync would build the surface
    // after all.
    e->pendingBuild = false;
    RemoveTile(*e);
    if (!data || data->tile.empty()) return;
    // Detour owns (and frees) its copy of the tile.
    auto size = static_cast<int>(data->tile.size());
    auto* copy = static_cast<unsigned char*>(dtAlloc(data->tile.size(), DT_ALLOC_PERM));
    std::memcpy(copy, data->tile.data(), data->tile.size());
    // Detour refuses a second tile at the same cell and layer, so the unique slot keeps surfaces
    // apart. Writing it into the copy leaves the NavMeshData unchanged.
    reinterpret_cast<dtMeshHeader*>(copy)->layer = e->slot;
    dtTileRef ref = 0;
    // Ownership of the copy passes to Detour only when addTile succeeds; after a failure it must
    // be freed here.
    if (dtStatusFailed(_nav->addTile(copy, size, DT_TILE_FREE_DATA, 0, &ref))) {
        dtFree(copy);
        Debug::LogError("Navigation: could not add the surface's mesh");
        return;
    }
    e->tileRef = static_cast<unsigned int>(ref);
    ++_tileCount;
    ++_version;
    _dirty = true;
}

void NavMeshSystem::AddAgent(NavMeshAgent* a) {
    for (auto& r : _agents)
        if (r.get() == a) return;
    _agents.emplace_back(a);
    _dirty = true;
}

void NavMeshSystem::RemoveAgent(NavMeshAgent* a) {
    if (a->_crowdIndex >= 0 && _crowd) _crowd->removeAgent(a->_crowdIndex);
    a->_crowdIndex = -1;
    std::erase_if(_agents, [a](const Ref<NavMeshAgent>& r) { return !r || r.get() == a; });
}

// Detour derives these from the crowd's maximum agent radius: 2.0 gives half extents of 4, 3 and
// 4.
Vector3 NavMeshSystem::PlacementExtents() const {
    const float* e = _crowd->getQueryHalfExtents();
    return {e[0], e[1], e[2]};
}

bool NavMeshSystem::PlaceAgent(NavMeshAgent* a, Vector3 position) {
    if (!_crowd) return false;
    unsigned int ref = 0;
    Vector3 nearest;
    // Searching before the old crowd entry is removed lets the agent keep that entry when no mesh
    // is near.
    if (!FindNearest(position, PlacementExtents(), NavMesh::AllAreas, ref, nearest)) return false;
    if (a->_crowdIndex >= 0) _crowd->removeAgent(a->_crowdIndex);
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = a->radius;
    p.height = a->height;
    p.maxSpeed = a->speed;
    p.maxAcceleration = a->acceleration;
    // Both ranges scale with the agent: a radius of 0.5 gives 4 here and 15 for path optimization.
    p.collisionQueryRange = a->radius * 8.0f;
    p.pathOptimizationRange = a->radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    float pos[3] = {nearest.x, nearest.y, nearest.z};
    a->_crowdIndex = _crowd->addAgent(pos, &p);
    if (a->_crowdIndex < 0) {
        Debug::LogError("Navigation: too many agents");
        return false;
    }
    // The new crowd entry has no move request, so an earlier target no longer counts.
    a->_hasTarget = false;
    return true;
}

dtCrowdAgent* NavMeshSystem::CrowdAgent(int index) {
    if (!_crowd || index < 0) return nullptr;
    return _crowd->getEditableAgent(index);
}

// The one shared filter is changed and returned, so the next call also alters what an earlier
// reference sees. The mask is cut to 16 bits, the width of Detour's polygon flags.
const dtQueryFilter& NavMeshSystem::Filter(int areaMask) {
    _filter->setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    return *_filter;
}

bool NavMeshSystem::FindNearest(Vector3 p, Vector3 ext, int areaMask, unsigned int& ref, Vector3& nearest) {
    Sync();
    if (!_query || !HasMesh()) return false;
    float c[3] = {p.x, p.y, p.z}, he[3] = {ext.x, ext.y, ext.z}, out[3];
    dtPolyRef r = 0;
    // Detour can report success with a zero ref when the box holds no matching polygon. On failure
    // ref and nearest keep their old values.
    if (dtStatusFailed(_query->findNearestPoly(c, he, &Filter(areaMask), &r, out)) || !r) return false;
    ref = r;
    nearest = Vector3(out[0], out[1], out[2]);
    return true;
}

void NavMeshSystem::Sync() {
    // PlaceAgent comes back here through FindNearest; _syncing stops that recursion.
    if (_syncing || !_nav || !_dirty) return;
    _syncing = true;
    // Cleared before the work, so that a publish made by BuildNavMesh below sets it again and the
    // next call takes another look.
    _dirty = false;
    // Surfaces enabled since the last sync build now, with the whole scene in place.
    for (size_t i = 0; i < _surfaces.size(); ++i) {
        if (!_surfaces[i].pendingBuild) continue;
        _surfaces[i].pendingBuild = false;
        if (NavMeshSurface* s = _surfaces[i].surface.get()) s->BuildNavMesh();
    }
    std::erase_if(_agents, [](const Ref<NavMeshAgent>& r) { return !r; });
    for (size_t i = 0; i < _agents.size(); ++i) {
        NavMeshAgent* a = _agents[i].get();
        if (!a) continue;
        bool placed = a->_crowdIndex >= 0 && _crowd->getAgent(a->_crowdIndex)->state != DT_CROWDAGENT_STATE_INVALID;
        // An agent that failed at version 3 is skipped until the version moves, say to 5. The
        // warning appears only while _triedVersion is negative, so such retries stay quiet.
        if (placed || a->_triedVersion == _version) continue;
        if (PlaceAgent(a, a->transform()->position())) {
            a->_triedVersion = -1;
            a->WriteTransform(0);
        } else {
            if (a->_triedVersion < 0)
                Debug::LogWarning("Navigation: agent '" + a->gameObject()->name() +
                                  "' is not close enough to the navigation mesh");
            a->_triedVersion = _version;
        }
    }
    _syncing = false;
}

void NavMeshSystem::Step(float dt) {
    if (!_crowd) return;
    // Runs before the dt test, so builds and placements still happen when time stands still, and
    // newly placed agents join this update.
    Sync();
    if (dt <= 0 || _agents.empty()) return;
    for (auto& r : _agents)
        if (NavMeshAgent* a = r.get(); a && a->_crowdIndex >= 0) a->BeforeStep();
    _crowd->update(dt, nullptr);
    for (size_t i = 0; i < _agents.size(); ++i)
        if (NavMeshAgent* a = _agents[i].get(); a && a->_crowdIndex >= 0) a->AfterStep(dt);
    // The crowd may have lost agents off a changed mesh; the next sync re-places them.
    _dirty = true;
}

}  // namespace engine
