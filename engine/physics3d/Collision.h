#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// What a 3D contact call-back receives: `collider` is the other object's collider.
// The relative velocity is the other body's velocity minus the receiver's before
// the step; the impulse is the total the solver applied to the receiver in it.
// Exits carry no contact points.
class Collision {
public:
    Ref<Collider> collider;
    Ref<Collider> thisCollider;
    Ref<Rigidbody> rigidbody;
    Vector3 relativeVelocity{0, 0, 0};
    Vector3 impulse{0, 0, 0};
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
