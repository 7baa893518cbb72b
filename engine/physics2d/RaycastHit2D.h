#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The result of a 2D cast; false when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    Vector2 centroid{0, 0};  // where the cast shape sat at the hit (the point, for rays)
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
