#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A 3D body simulated by the physics world; the solid colliders on its object and
// below it (down to the next body) make its shape. A body nested under another
// one (a ragdoll's bones) moves on its own. Moving the transform by code moves
// the body: a dynamic body jumps there, a kinematic one travels there in the next
// step, pushing what it meets.
class Rigidbody : public Behaviour {
public:
    ENGINE_TYPE_NAME("Rigidbody")
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void set_mass(float m);
    bool isKinematic() const { return _isKinematic; }
    void set_isKinematic(bool k);
    bool useGravity() const { return _useGravity; }
    void set_useGravity(bool g);
    Vector3 velocity() const;
    void set_velocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second
    void set_angularVelocity(Vector3 w);
    float drag() const { return _drag; }
    void set_drag(float d);
    float angularDrag() const { return _angularDrag; }
    void set_angularDrag(float d);
    RigidbodyConstraints constraints() const { return _constraints; }
    void set_constraints(RigidbodyConstraints c);
    bool freezeRotation() const { return HasFlag(_constraints, RigidbodyConstraints::FreezeRotation); }
    void set_freezeRotation(bool f);

    // The body's pose; setting it jumps there (and moves the transform).
    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from a point, fading to nothing at the radius; a positive
    // upwards modifier lifts the point that far below the body's centre.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Travels to the pose during the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Engine side.
    btRigidBody* body() const { return _body.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplySettings();
    float BodyMass() const { return _isKinematic ? 0.0f : _mass; }

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _velocity{0, 0, 0}, _angular{0, 0, 0};  // kept while no body exists

    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btCollisionShape> _placeholder;  // shape of a body without solid colliders
    bool _inWorld = false;
    bool _shapeDirty = false;
    uint64_t _syncedVersion = 0;
    Vector3 _scale{1, 1, 1};
    int _depth = 0;
    int _layer = 0;  // its object's layer at the last sync
    Vector3 _preVelocity{0, 0, 0}, _preAngular{0, 0, 0};  // before the current step
    bool _hasMoveTarget = false, _hasRotTarget = false, _moving = false;
    Vector3 _moveTarget{0, 0, 0};
    Quaternion _rotTarget{1, 0, 0, 0};
    Vector3 _restoreVelocity{0, 0, 0};
};

}  // namespace engine
