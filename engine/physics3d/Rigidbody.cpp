/*
 * Keeps a body's settings in fields and mirrors them to a Bullet body while one exists, so they
 * can be set beforehand. Changes of mass, kind or gravity go through the world's RefreshBody,
 * while damping and frozen axes are applied in place by ApplySettings. Poses are written to
 * transform and body together; MovePosition and MoveRotation only record targets. Forces need a
 * live, non-kinematic body and are otherwise dropped.
 */
#include "engine/physics3d/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 B(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Drag slows a body by e^-drag each second; Bullet's damping is the share lost per second.
float Damping(float drag) { return 1.0f - std::exp(-std::max(0.0f, drag)); }
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (_body)
        if (auto* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() {
    // Find, unlike Get, does not create a world, so disabling during teardown cannot bring one
    // back.
    if (auto* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

void Rigidbody::ApplySettings() {
    if (!_body) return;
    // A drag of 0 gives no damping, a drag of 1 about 0.63; negative drag counts as 0.
    _body->setDamping(Damping(_drag), Damping(_angularDrag));
    // Bullet multiplies motion by these factors, so a frozen axis gets 0: freezing only position Y
    // gives (1, 0, 1).
    auto free = [&](RigidbodyConstraints f) { return HasFlag(_constraints, f) ? 0.0f : 1.0f; };
    _body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                     free(RigidbodyConstraints::FreezePositionZ)));
    _body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                      free(RigidbodyConstraints::FreezeRotationZ)));
}

void Rigidbody::set_mass(float m) {
    // Bullet treats zero mass as a static body, so the mass is kept above zero.
    _mass = std::max(1e-4f, m);
    if (auto* w = PhysicsWorld::Find()) w->RefreshBody(this);
}

void Rigidbody::set_isKinematic(bool k) {
    if (_isKinematic == k) return;
    _isKinematic = k;
    if (auto* w = PhysicsWorld::Find()) w->RefreshBody(this);
}

void Rigidbody::set_useGravity(bool g) {
    if (_useGravity == g) return;
    _useGravity = g;
    if (auto* w = PhysicsWorld::Find()) w->RefreshBody(this);
}

Vector3 Rigidbody::velocity() const {
    if (!_body) return _velocity;
    // While a move towards a target is under way, the body's own velocity is not reported; callers
    // see the one held in _restoreVelocity.
    if (_moving && _hasMoveTarget && !_isKinematic) return _restoreVelocity;
    return V(_body->getLinearVelocity());
}

void Rigidbody::set_velocity(Vector3 v) {
    _velocity = v;
    if (!_body) return;
    if (_moving && _hasMoveTarget && !_isKinematic) {
        // Writing to the body here would disturb the move in progress, so the new value goes where
        // velocity() reads it.
        _restoreVelocity = v;
        return;
    }
    _body->setLinearVelocity(B(v) * _body->getLinearFactor());  // frozen axes stay still
    // Setting zero does not wake a sleeping body.
    if (glm::length(v) > 0) _body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return _body ? V(_body->getAngularVelocity()) : _angular; }

void Rigidbody::set_angularVelocity(Vector3 w) {
    _angular = w;
    if (!_body) return;
    _body->setAngularVelocity(B(w) * _body->getAngularFactor());
    if (glm::length(w) > 0) _body->activate(true);
}

void Rigidbody::set_drag(float d) {
    _drag = std::max(0.0f, d);
    ApplySettings();
}

void Rigidbody::set_angularDrag(float d) {
    _angularDrag = std::max(0.0f, d);
    ApplySettings();
}

void Rigidbody::set_constraints(RigidbodyConstraints c) {
    _constraints = c;
    // Must come first, since the products below use the new factors: velocity (1, 2, 3) with only
    // Y frozen becomes (1, 0, 3).
    ApplySettings();
    if (_body) {
        // What a new freeze holds still stops moving at once.
        _body->setLinearVelocity(_body->getLinearVelocity() * _body->getLinearFactor());
        _body->setAngularVelocity(_body->getAngularVelocity() * _body->getAngularFactor());
    }
}

void Rigidbody::set_freezeRotation(bool f) {
    int bits = static_cast<int>(_constraints);
    // Sets or clears just the rotation bits, so position freezes survive.
    bits = f ? (bits | static_cast<int>(RigidbodyConstraints::FreezeRotation))
             : (bits & ~static_cast<int>(RigidbodyConstraints::FreezeRotation));
    set_constraints(static_cast<RigidbodyConstraints>(bits));
}

Vector3 Rigidbody::position() const {
    return _body ? V(_body->getWorldTransform().getOrigin()) : transform()->position();
}

void Rigidbody::set_position(Vector3 p) {
    transform()->set_position(p);
    if (!_body) return;
    btTransform pose = _body->getWorldTransform();
    pose.setOrigin(B(p));
    _body->setWorldTransform(pose);
    // The interpolation pose moves too, or Bullet would blend from the old place.
    _body->setInterpolationWorldTransform(pose);
    _body->activate(true);
    // Read after the transform was written, so this change counts as already passed on to the
    // body.
    _syncedVersion = transform()->WorldVersion();
}

Quaternion Rigidbody::rotation() const {
    if (!_body) return transform()->rotation();
    btQuaternion q = _body->getWorldTransform().getRotation();
    // Quaternion takes w first, Bullet's constructor takes it last.
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

void Rigidbody::set_rotation(Quaternion q) {
    transform()->set_rotation(q);
    if (!_body) return;
    btTransform pose = _body->getWorldTransform();
    pose.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    _body->setWorldTransform(pose);
    _body->setInterpolationWorldTransform(pose);
    _body->activate(true);
    _syncedVersion = transform()->WorldVersion();
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    if (!_body || _isKinematic) return;
    btVector3 v = B(f);
    switch (mode) {
        case ForceMode::Force: _body->applyCentralForce(v); break;
        // Bullet divides by mass, so multiplying cancels it: acceleration 3 at mass 2 is applied
        // as force 6.
        case ForceMode::Acceleration: _body->applyCentralForce(v * _mass); break;
        case ForceMode::Impulse: _body->applyCentralImpulse(v); break;
        case ForceMode::VelocityChange: _body->applyCentralImpulse(v * _mass); break;
    }
    // A sleeping body would not respond to the force.
    _body->activate(true);
}

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    if (!_body || _isKinematic) return;
    btVector3 v = B(t);
    switch (mode) {
        case ForceMode::Force: _body->applyTorque(v); break;
        case ForceMode::Impulse: _body->applyTorqueImpulse(v); break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Scaled by the inertia so that the change does not depend on the body's shape.
            btVector3 inv = _body->getInvInertiaDiagLocal();
            // The transpose undoes the rotation, taking the torque into body axes, where inertia
            // is diagonal.
            btVector3 local = _body->getWorldTransform().getBasis().transpose() * v;
            // With inverse inertia 0.5, a wanted change of 3 needs 6. An axis with inverse inertia
            // 0 cannot turn and gets 0, which also avoids dividing by zero.
            for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0 ? local[i] / inv[i] : 0.0f;
            btVector3 scaled = _body->getWorldTransform().getBasis() * local;
            if (mode == ForceMode::Acceleration) _body->applyTorque(scaled);
            else _body->applyTorqueImpulse(scaled);
            break;
        }
    }
    _body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 at, float radius, float upwardsModifier, ForceMode mode) {
    if (!_body || _isKinematic) return;
    Vector3 center = position();
    // Lowering the source tilts the push upwards; distance and falloff still use the real point.
    Vector3 from = at - Vector3(0, upwardsModifier, 0);
    Vector3 d = center - from;
    float dist = glm::length(center - at);
    if (radius > 0 && dist > radius) return;
    // Force 100 with radius 10 at distance 4 gives 60. A radius of 0 or less means no limit and no
    // falloff.
    float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
    // A body right at the source has no direction, so it is pushed straight up.
    Vector3 dir = glm::length(d) > 1e-6f ? d / glm::length(d) : Vector3(0, 1, 0);
    AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 p) {
    // Nothing moves yet; a second call before the target is used replaces the first.
    _hasMoveTarget = true;
    _moveTarget = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
    _hasRotTarget = true;
    _rotTarget = glm::normalize(q);
}

// Without a body this reports sleeping.
bool Rigidbody::IsSleeping() const { return !_body || !_body->isActive(); }

void Rigidbody::Sleep() {
    if (!_body || _isKinematic) return;
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    // Velocities are cleared first so that no old motion resumes on waking.
    _body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!_body) return;
    if (!_isKinematic) _body->forceActivationState(ACTIVE_TAG);
    // Also restarts Bullet's deactivation timer, so the body does not doze off again at once.
    _body->activate(true);
}

}  // namespace engine
