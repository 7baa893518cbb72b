#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a 3D ray or sphere cast met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
