#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class b2Body;
class b2Joint;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A 2D body simulated by the physics world. The colliders on its object and
// below it (down to the next body) move with it. Angles are in degrees.
// Moving its transform by code moves the body: a dynamic or static body jumps
// there; a kinematic body travels there during the next step, pushing what it meets.
class Rigidbody2D : public Behaviour {
public:
    ENGINE_TYPE_NAME("Rigidbody2D")
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void set_bodyType(RigidbodyType2D t);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void set_isKinematic(bool k) { set_bodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // A body that is not simulated takes no part in contacts or queries.
    bool simulated() const { return _simulated; }
    void set_simulated(bool s);

    Vector2 velocity() const;
    void set_velocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void set_angularVelocity(float degreesPerSecond);
    float gravityScale() const { return _gravityScale; }
    void set_gravityScale(float g);
    float mass() const { return _mass; }
    void set_mass(float m);
    float drag() const { return _drag; }  // linear damping
    void set_drag(float d);
    float angularDrag() const { return _angularDrag; }
    void set_angularDrag(float d);
    RigidbodyConstraints2D constraints() const { return _constraints; }
    void set_constraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return HasFlag(_constraints, RigidbodyConstraints2D::FreezeRotation); }
    void set_freezeRotation(bool f);

    // The body's pose; setting it jumps there (and moves the transform).
    Vector2 position() const;
    void set_position(Vector2 p);
    float rotation() const;
    void set_rotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Travels to the pose during the next step (pushing what it meets), then keeps
    // the velocity it had before.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    // Engine side: the simulated body while enabled.
    b2Body* body() const { return _body; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    friend class Collider2D;
    void ApplySettings();
    void ApplyMass();
    void ApplyConstraints();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _gravityScale = 1.0f;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    Vector2 _velocity{0, 0};       // kept while no body exists
    float _angularVelocity = 0.0f; // radians per second, likewise

    b2Body* _body = nullptr;
    b2Joint* _constraintJoint = nullptr;
    uint64_t _syncedVersion = 0;
    int _depth = 0;
    Vector3 _scale{1, 1, 1};  // transform scale the colliders were built at
    // Pose at the end of the last step: a code move of a kinematic body starts here.
    Vector2 _stepPos{0, 0};
    float _stepAngle = 0.0f;
    // A move to finish in the next step, and the velocity to restore after it.
    bool _moving = false;
    bool _hasMoveTarget = false, _hasRotTarget = false;
    Vector2 _moveTarget{0, 0};
    float _rotTarget = 0.0f;
    Vector2 _restoreVelocity{0, 0};
    float _restoreAngular = 0.0f;
};

}  // namespace engine
