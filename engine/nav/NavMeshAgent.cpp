/*
 * Ties a component to its entry in the Detour crowd, found through _crowdIndex. Destinations and
 * tuning values flow into the crowd through SetDestination and BeforeStep, while position and
 * heading flow back to the transform through WriteTransform. The transform version recorded there
 * lets BeforeStep tell moves made by other code from the agent's own. Public queries go through
 * isOnNavMesh, which syncs the navigation system before the entry is read.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

namespace {
constexpr int kMaxCorners = 256;

NavMeshSystem& Sys() { return Engine::Current().GetSystem<NavMeshSystem>(); }

Vector3 V(const float* f) { return {f[0], f[1], f[2]}; }
}  // namespace

void NavMeshAgent::OnEnable() {
    // Forgets an earlier failed placement, so it does not count against the newly enabled agent.
    _triedVersion = -1;
    Sys().AddAgent(this);
}

void NavMeshAgent::OnDisable() {
    // Uses the lookup that may return null, so disabling also works without a navigation system.
    if (auto* sys = Engine::Current().FindSystem<NavMeshSystem>()) sys->RemoveAgent(this);
    _hasTarget = false;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    auto& sys = Sys();
    sys.Sync();
    const dtCrowdAgent* ag = sys.CrowdAgent(_crowdIndex);
    // Once this returns true, callers read the crowd entry without a null check of their own.
    return ag && ag->active && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isOnNavMesh()) {
        Debug::LogError("SetDestination can only be called on an active agent placed on a navigation mesh ('" +
                        (gameObject() ? gameObject()->name() : std::string()) + "')");
        return false;
    }
    auto& sys = Sys();
    unsigned int ref = 0;
    Vector3 nearest;
    // The target is snapped to the mesh first, and destination() later returns that snapped point.
    // A failure here or in the request leaves the previous destination and target flag unchanged.
    if (!sys.FindNearest(target, sys.PlacementExtents(), NavMesh::AllAreas, ref, nearest)) return false;
    float p[3] = {nearest.x, nearest.y, nearest.z};
    // This only files a request; the path is found during later crowd updates, and pathPending is
    // true until then.
    if (!sys.crowd()->requestMoveTarget(_crowdIndex, ref, p)) return false;
    _destination = nearest;
    _hasTarget = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (isOnNavMesh()) Sys().crowd()->resetMoveTarget(_crowdIndex);
    _hasTarget = false;
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) return false;
    auto& sys = Sys();
    sys.Sync();
    if (!sys.PlaceAgent(this, position)) {
        Debug::LogWarning("Navigation: cannot warp agent '" + gameObject()->name() + "': no mesh near the point");
        return false;
    }
    _triedVersion = -1;
    // Zero time writes the position but no turn, and records the version so that BeforeStep does
    // not take the warp for an outside move.
    WriteTransform(0);
    return true;
}

void NavMeshAgent::Move(Vector3 offset) {
    if (!isOnNavMesh()) return;
    auto& sys = Sys();
    dtCrowdAgent* ag = sys.CrowdAgent(_crowdIndex);
    float to[3] = {ag->npos[0] + offset.x, ag->npos[1] + offset.y, ag->npos[2] + offset.z};
    // The corridor slides the position along the surface and stops at mesh edges, so the agent may
    // move less than offset.
    ag->corridor.movePosition(to, sys.query(), sys.crowd()->getFilter(ag->params.queryFilterType));
    // The crowd keeps its own copy of the position, which has to match the corridor's.
    dtVcopy(ag->npos, ag->corridor.getPos());
    WriteTransform(0);
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) {
    path.ClearCorners();
    if (!isOnNavMesh()) return false;
    return NavMesh::CalculatePath(nextPosition(), target, NavMesh::AllAreas, path);
}

bool NavMeshAgent::pathPending() const {
    if (!isOnNavMesh()) return false;
    const dtCrowdAgent* ag = Sys().CrowdAgent(_crowdIndex);
    // A request passes through these states before its target becomes valid.
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::hasPath() const {
    if (!isOnNavMesh()) return false;
    const dtCrowdAgent* ag = Sys().CrowdAgent(_crowdIndex);
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
}

// Used while parameters are pushed, where the entry is read as it stands. Unlike isOnNavMesh, it
// does not check that the component is enabled.
const dtCrowdAgent* NavMeshAgent::Placed() const {
    if (_crowdIndex < 0) return nullptr;
    const dtCrowdAgent* ag = Sys().CrowdAgent(_crowdIndex);
    return ag && ag->active && ag->state != DT_CROWDAGENT_STATE_INVALID ? ag : nullptr;
}

float NavMeshAgent::remainingDistance() const {
    // Pending must be tested before hasPath: a pending path is not valid yet and would otherwise
    // report 0, as if the agent had arrived.
    if (!isOnNavMesh() || pathPending()) return Mathf::Infinity;
    if (!hasPath()) return 0.0f;
    return PathLength();
}

// Pulls a straight line through the corridor's polygons from the agent to its target and adds up
// the legs. Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7. The caller must make sure that
// the agent is placed.
float NavMeshAgent::PathLength() const {
    auto& sys = Sys();
    const dtCrowdAgent* ag = sys.CrowdAgent(_crowdIndex);
    float corners[kMaxCorners * 3];
    int n = 0;
    if (dtStatusFailed(sys.query()->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                                     ag->corridor.getPathCount(), corners, nullptr, nullptr, &n,
                                                     kMaxCorners)) ||
        n == 0)
        return Mathf::Infinity;
    float d = 0;
    for (int i = 1; i < n; ++i) d += glm::length(V(corners + i * 3) - V(corners + (i - 1) * 3));
    return d;
}

Vector3 NavMeshAgent::velocity() const {
    if (!isOnNavMesh()) return Vector3(0);
    return V(Sys().CrowdAgent(_crowdIndex)->vel);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    if (!isOnNavMesh()) return Vector3(0);
    // The velocity the path asks for, before avoidance and the acceleration limit shape the actual
    // one.
    return V(Sys().CrowdAgent(_crowdIndex)->dvel);
}

Vector3 NavMeshAgent::nextPosition() const {
    if (!isOnNavMesh()) return transform()->position();
    return V(Sys().CrowdAgent(_crowdIndex)->npos);
}

void NavMeshAgent::PushParams() {
    auto& sys = Sys();
    if (!Placed()) return;
    // Starts from the present parameters so that those not set below keep their values.
    dtCrowdAgentParams p = sys.CrowdAgent(_crowdIndex)->params;
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = acceleration;
    // Both ranges scale with the agent: radius 0.5 gives 4 and 15 units.
    p.collisionQueryRange = radius * 8.0f;
    p.pathOptimizationRange = radius * 30.0f;
    float maxSpeed = isStopped ? 0.0f : speed;
    const dtCrowdAgent* ag = Placed();
    if (maxSpeed > 0 && ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0) {
        // Stop at the stopping distance; with braking, arrive there at rest.
        float left = PathLength() - stoppingDistance;
        if (left <= 0) {
            maxSpeed = 0;
        } else if (autoBraking && stoppingDistance > 0) {
            // The highest speed that can still brake to rest within left. With acceleration 8 and
            // speed 3.5, 1 unit left allows 4, so the speed stays 3.5; 0.5 units left allows about
            // 2.83. An infinite length leaves the speed as it is.
            maxSpeed = std::min(maxSpeed, std::sqrt(2.0f * acceleration * left));
        }
    }
    p.maxSpeed = maxSpeed;
    sys.crowd()->updateAgentParameters(_crowdIndex, &p);
}

void NavMeshAgent::BeforeStep() {
    // A transform moved by code takes the agent with it, keeping its destination.
    if (updatePosition && transform()->WorldVersion() != _writtenVersion) {
        // Copied before placement so that the new request does not depend on what placement leaves
        // in these fields.
        bool hadTarget = _hasTarget;
        Vector3 dest = _destination;
        // If no place is found, the recorded version stays old and the next step tries again.
        if (Sys().PlaceAgent(this, transform()->position())) {
            WriteTransform(0);
            if (hadTarget) SetDestination(dest);
        }
    }
    if (_crowdIndex >= 0) PushParams();
}

void NavMeshAgent::AfterStep(float dt) { WriteTransform(dt); }

void NavMeshAgent::WriteTransform(float dt) {
    const dtCrowdAgent* ag = Sys().CrowdAgent(_crowdIndex);
    if (!ag) return;
    Transform* t = transform();
    if (updatePosition) t->set_position(V(ag->npos));
    if (updateRotation && dt > 0) {
        Vector3 flat(ag->vel[0], 0, ag->vel[2]);
        // Height is left out so that the agent turns without tilting. Below 0.1 units per second
        // the heading means little, and a zero vector has none, so the rotation is kept.
        if (glm::length(flat) > 0.1f) {
            Quaternion target = Quat::LookRotation(flat);
            // At 120 degrees per second and a step of 1/60 second, the turn is at most 2 degrees.
            t->set_rotation(Quat::RotateTowards(t->rotation(), target, angularSpeed * dt));
        }
    }
    // Must follow the writes above, or BeforeStep would see them as an outside move and place the
    // agent anew.
    _writtenVersion = t->WorldVersion();
}

}  // namespace engine
