/*
 * Answers point and path queries by combining NavMeshSystem's nearest-point lookup with Detour's
 * mesh and query objects. Both queries first snap their input to the mesh and reset their output,
 * so a failed call leaves no result from an earlier one.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

namespace {
constexpr int kMaxPathPolys = 512;
const Vector3 kEndpointExtents(2.0f, 4.0f, 2.0f);
}  // namespace

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(maxDistance >= 0)) return false;
    auto& sys = Engine::Current().GetSystem<NavMeshSystem>();
    unsigned int ref = 0;
    Vector3 nearest;
    // A box wider than any level would overflow the mesh's tile lookup.
    float reach = std::min(maxDistance, 10000.0f);
    if (!sys.FindNearest(source, Vector3(reach), areaMask, ref, nearest)) return false;
    float d = glm::length(nearest - source);
    // The search box reaches farther at its corners than along its axes: with maxDistance 2, a
    // point offset by (2, 0, 2) is about 2.83 away and is refused.
    if (d > maxDistance) return false;
    unsigned char area = 0;
    sys.navMesh()->getPolyArea(ref, &area);
    hit.position = nearest;
    hit.normal = Vector3(0, 1, 0);
    hit.distance = d;
    // Area 0 gives mask 1, area 3 gives mask 8.
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    auto& sys = Engine::Current().GetSystem<NavMeshSystem>();
    unsigned int startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!sys.FindNearest(source, kEndpointExtents, areaMask, startRef, start) ||
        !sys.FindNearest(target, kEndpointExtents, areaMask, endRef, end))
        return false;
    const dtQueryFilter& filter = sys.Filter(areaMask);
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(sys.query()->findPath(startRef, endRef, s, e, &filter, polys, &npolys, kMaxPathPolys)) ||
        npolys == 0)
        return false;
    // Detour also succeeds when it cannot reach the end polygon or fills the buffer; the list then
    // ends at another polygon and the path is partial.
    bool complete = polys[npolys - 1] == endRef;
    // Moves the end to the point of the last reached polygon nearest the target, so the corners
    // stop where the polygons do.
    if (!complete) sys.query()->closestPointOnPoly(polys[npolys - 1], e, e, nullptr);
    float straight[kMaxPathPolys * 3];
    int ncorners = 0;
    if (dtStatusFailed(sys.query()->findStraightPath(s, e, polys, npolys, straight, nullptr, nullptr, &ncorners,
                                                     kMaxPathPolys)))
        return false;
    // Corners are packed as three floats each, so corner 2 starts at index 6.
    for (int i = 0; i < ncorners; ++i) path._corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path._status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

}  // namespace engine
