#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ContactPoint2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// What a contact call-back receives: `collider` is the other object's collider,
// `otherCollider` the receiver's own. The relative velocity is the other body's
// velocity minus the receiver's, taken before the contact was resolved.
// Exits carry no contact points.
class Collision2D {
public:
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
    Vector2 relativeVelocity{0, 0};
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint2D GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
