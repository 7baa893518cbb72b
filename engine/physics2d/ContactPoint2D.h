#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One point where two 2D colliders touch, seen from `otherCollider` (the receiver's
// own collider): the normal points from `collider` towards it.
struct ContactPoint2D {
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float separation = 0.0f;
    Vector2 relativeVelocity{0, 0};
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
};

}  // namespace engine
