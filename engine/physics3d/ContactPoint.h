#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;

// One point where two 3D colliders touch, seen from `thisCollider` (the receiver's
// own): the normal points from `otherCollider` towards it.
struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float separation = 0.0f;
    Vector3 impulse{0, 0, 0};
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

}  // namespace engine
