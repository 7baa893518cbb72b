/*
 * Ties a collider's life to the PhysicsWorld: enabling registers it, disabling or destroying
 * removes it, and a geometry change asks for a rebuild. The world owns the bookkeeping and fills
 * in the shape, the attached body and the built scale that are read here.
 */
#include "engine/physics3d/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (_registered)
        if (auto* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() {
    if (auto* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

void Collider::ShapeChanged() {
    if (!_registered) return;
    if (auto* w = PhysicsWorld::Find()) w->RebuildCollider(this);
}

void Collider::set_isTrigger(bool t) {
    if (_isTrigger == t) return;
    _isTrigger = t;
    ShapeChanged();  // moves between its body's shape and an object of its own
}

Rigidbody* Collider::attachedRigidbody() const {
    // While registered, the answer is the body the world last attached, which can lag behind the
    // hierarchy until the next sync.
    if (_registered) return _attached.get();
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    if (!_registered || !_shape) return Bounds(transform()->position(), Vector3(0));
    if (auto* w = PhysicsWorld::Find()) w->SyncTransforms();
    Transform* t = transform();
    Quaternion q = t->rotation();
    // The centre is scaled by the scale the shape was built with, so both agree.
    Vector3 c = t->position() + q * (ShapeCenter() * _builtScale);
    btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), btVector3(c.x, c.y, c.z));
    btVector3 lo, hi;
    _shape->getAabb(pose, lo, hi);
    return Bounds::MinMax(Vector3(lo.x(), lo.y(), lo.z()), Vector3(hi.x(), hi.y(), hi.z()));
}

}  // namespace engine
