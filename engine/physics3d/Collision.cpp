/*
 * Reaches the other object through its collider, giving null once that collider reference is
 * empty.
 */
#include "engine/physics3d/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
