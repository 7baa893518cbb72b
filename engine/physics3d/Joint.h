#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine {

class Rigidbody;

// Base of the joints: ties the Rigidbody on its object to `connectedBody` (or to a
// fixed point in the world when none) at `anchor` (in the object's space). The
// rest pose is the one the bodies have when the joint first forms; it is kept
// when bodies switch between kinematic and dynamic. Joined bodies do not collide
// unless `enableCollision`.
class Joint : public Behaviour {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody() const { return _connected; }
    void set_connectedBody(Rigidbody* rb);
    Vector3 anchor() const { return _anchor; }
    void set_anchor(Vector3 a);
    Vector3 axis() const { return _axis; }
    void set_axis(Vector3 a);
    bool enableCollision() const { return _enableCollision; }
    void set_enableCollision(bool e);

    // Engine side.
    btTypedConstraint* constraint() const { return _constraint.get(); }

protected:
    Joint();
    void OnEnable() override;
    void OnDisable() override;
    // The constraint between the frames (b may be null: the world).
    virtual std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                                      const btTransform& frameB) = 0;
    // Which local axis of the frames the joint's `axis` becomes (x for twist, z for hinges).
    virtual Vector3 FrameAxis() const = 0;
    // Concrete joints call this when a setting changes.
    void SettingsChanged();

private:
    friend class PhysicsWorld;
    Ref<Rigidbody> _connected;
    Vector3 _anchor{0, 0, 0};
    Vector3 _axis{1, 0, 0};
    bool _enableCollision = false;

    bool _registered = false;
    bool _hasFrames = false;
    Vector3 _posA{0}, _posB{0};
    Quaternion _rotA{1, 0, 0, 0}, _rotB{1, 0, 0, 0};
    std::unique_ptr<btTypedConstraint> _constraint;
    btRigidBody* _bodyA = nullptr;  // the bodies the constraint was made with
    btRigidBody* _bodyB = nullptr;
};

}  // namespace engine
