/*
 * Looks up the hit collider's body and transform on each call, giving null without a collider.
 */
#include "engine/physics3d/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
