#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

struct dtCrowdAgent;

namespace engine {

class NavMeshSystem;

// Moves its object over the navigation mesh towards a destination, steering around
// other agents. The crowd moves it once a frame after LateUpdate and writes the
// transform (updatePosition) and turns it towards its motion (updateRotation).
// Moving the transform by code places the agent there.
class NavMeshAgent : public Behaviour {
public:
    ENGINE_TYPE_NAME("NavMeshAgent")
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;      // slows down so as to stop at the stopping distance
    float radius = 0.5f;
    float height = 2.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    // A stopped agent keeps its path but does not move along it.
    bool isStopped = false;

    // Heads for the nearest mesh point to target; false when off the mesh or no point is near.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return _destination; }
    void ResetPath();
    // Places the agent at the nearest mesh point to position, dropping its path.
    bool Warp(Vector3 position);
    // Moves by an offset along the mesh surface at once (no path finding).
    void Move(Vector3 offset);
    bool CalculatePath(Vector3 target, NavMeshPath& path);

    bool isOnNavMesh() const;
    bool pathPending() const;
    bool hasPath() const;
    // Along the path to its end; infinity while unknown (path pending, off the mesh).
    float remainingDistance() const;
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    Vector3 nextPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSystem;
    // The crowd entry, without syncing the world first (null when not placed).
    const ::dtCrowdAgent* Placed() const;
    float PathLength() const;
    void PushParams();
    void BeforeStep();
    void AfterStep(float dt);
    void WriteTransform(float dt);

    int _crowdIndex = -1;
    int _triedVersion = -1;  // mesh version of the last failed placement
    uint64_t _writtenVersion = 0;
    Vector3 _destination{0};
    bool _hasTarget = false;
};

}  // namespace engine
