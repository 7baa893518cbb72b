/*
 * Keeps a body's settings in fields and mirrors them into a Box2D body while one exists. Setters
 * store the value first and forward it only if _body is set, so settings made earlier survive
 * until ApplySettings pushes them all. Enabling and disabling register with Physics2DWorld, which
 * also shares the move targets and step pose kept here. Angles are degrees at the public methods
 * and radians in the fields and in Box2D.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

namespace {
b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Find, unlike Get, does not create a world just to leave it.
    if (_body)
        if (auto* w = Physics2DWorld::Find()) w->RemoveBody(this);
}

void Rigidbody2D::OnEnable() { Physics2DWorld::Get().AddBody(this); }

void Rigidbody2D::OnDisable() {
    if (auto* w = Physics2DWorld::Find()) w->RemoveBody(this);
}

// Order matters: Box2D recomputes mass data when the type or the fixed-rotation flag changes, so
// ApplyMass comes last or _mass would be lost.
void Rigidbody2D::ApplySettings() {
    if (!_body) return;
    _body->SetType(ToB2(_bodyType));
    _body->SetGravityScale(_gravityScale);
    _body->SetLinearDamping(_drag);
    _body->SetAngularDamping(_angularDrag);
    _body->SetEnabled(_simulated);
    ApplyConstraints();
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _bodyType != RigidbodyType2D::Dynamic) return;
    // Start from the mass the fixtures give, not from an earlier override, so repeated calls do
    // not build up.
    _body->ResetMassData();
    b2MassData md;
    _body->GetMassData(&md);
    if (md.mass > 0.0f) {
        // Keep the shape's distribution, at the body's own mass.
        float c2 = b2Dot(md.center, md.center);
        float iCenter = md.I - md.mass * c2;
        float k = _mass / md.mass;
        md.I = iCenter * k + _mass * c2;
        md.mass = _mass;
    } else {
        // The fixtures give no mass, so put it at the origin with a nonzero inertia that lets the
        // body turn.
        md.mass = _mass;
        md.center.SetZero();
        md.I = _mass * 0.1f;
    }
    if (md.mass <= 0.0f) md.mass = 1e-4f;
    _body->SetMassData(&md);
}

void Rigidbody2D::ApplyConstraints() {
    if (!_body) return;
    auto* w = Physics2DWorld::Find();
    if (!w) return;
    b2World& world = w->world();
    // The joint is tied to the ground at the centre's current place, so it is rebuilt rather than
    // adjusted.
    if (_constraintJoint) world.DestroyJoint(_constraintJoint);
    _constraintJoint = nullptr;
    _body->SetFixedRotation(freezeRotation());
    if (freezeRotation()) _body->SetAngularVelocity(0.0f);  // a frozen body keeps no spin
    bool fx = HasFlag(_constraints, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasFlag(_constraints, RigidbodyConstraints2D::FreezePositionY);
    if (!fx && !fy) return;
    b2Vec2 at = _body->GetWorldCenter();
    if (fx && fy) {
        // Pins the centre in place; the body can still turn about it unless rotation is fixed
        // above.
        b2RevoluteJointDef d;
        d.Initialize(w->ground(), _body, at);
        _constraintJoint = world.CreateJoint(&d);
        return;
    }
    // One axis frozen: slide along the other (turning stays free unless frozen too).
    b2Vec2 axis = fx ? b2Vec2(0, 1) : b2Vec2(1, 0);
    // A prismatic joint locks the angle as well as the cross axis, while a wheel joint leaves
    // turning free.
    if (freezeRotation()) {
        b2PrismaticJointDef d;
        d.Initialize(w->ground(), _body, at, axis);
        _constraintJoint = world.CreateJoint(&d);
    } else {
        b2WheelJointDef d;
        d.Initialize(w->ground(), _body, at, axis);
        // Zero stiffness and damping keep the wheel joint's spring from resisting the slide.
        d.stiffness = 0.0f;
        d.damping = 0.0f;
        _constraintJoint = world.CreateJoint(&d);
    }
}

void Rigidbody2D::set_bodyType(RigidbodyType2D t) {
    if (_bodyType == t) return;
    _bodyType = t;
    if (_body) {
        ApplySettings();
        _body->SetAwake(true);
    }
}

void Rigidbody2D::set_simulated(bool s) {
    _simulated = s;
    if (_body) _body->SetEnabled(s);
}

Vector2 Rigidbody2D::velocity() const {
    if (!_body) return _velocity;
    // During a move the body carries a temporary travel velocity, so report the one that will be
    // restored.
    if (_moving && _hasMoveTarget) return _restoreVelocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::set_velocity(Vector2 v) {
    _velocity = v;
    if (!_body) return;
    // Changes what comes back after the move, leaving the travel itself undisturbed.
    if (_moving && _hasMoveTarget) _restoreVelocity = v;
    else _body->SetLinearVelocity(B(v));
    if (glm::length(v) > 0) _body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    float w = _body ? _body->GetAngularVelocity() : _angularVelocity;
    return w * Mathf::Rad2Deg;
}

void Rigidbody2D::set_angularVelocity(float d) {
    if (freezeRotation()) d = 0.0f;
    _angularVelocity = d * Mathf::Deg2Rad;
    if (!_body) return;
    _body->SetAngularVelocity(_angularVelocity);
    if (d != 0) _body->SetAwake(true);
}

void Rigidbody2D::set_gravityScale(float g) {
    _gravityScale = g;
    if (_body) {
        _body->SetGravityScale(g);
        _body->SetAwake(true);
    }
}

void Rigidbody2D::set_mass(float m) {
    // The floor keeps mass above zero, since a dynamic body needs a positive mass.
    _mass = std::max(1e-4f, m);
    ApplyMass();
}

void Rigidbody2D::set_drag(float d) {
    _drag = std::max(0.0f, d);
    if (_body) _body->SetLinearDamping(_drag);
}

void Rigidbody2D::set_angularDrag(float d) {
    _angularDrag = std::max(0.0f, d);
    if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::set_constraints(RigidbodyConstraints2D c) {
    _constraints = c;
    if (_body) {
        ApplyConstraints();
        // Changing fixed rotation resets Box2D's mass data, so the mass is applied again.
        ApplyMass();
    }
}

void Rigidbody2D::set_freezeRotation(bool f) {
    int bits = static_cast<int>(_constraints);
    // Bit 4 is FreezeRotation; the position bits stay. From FreezePosition (3), true gives 7 and
    // false gives 3.
    bits = f ? (bits | 4) : (bits & ~4);
    set_constraints(static_cast<RigidbodyConstraints2D>(bits));
}

Vector2 Rigidbody2D::position() const {
    if (_body) return {_body->GetPosition().x, _body->GetPosition().y};
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::set_position(Vector2 p) {
    Vector3 cur = transform()->position();
    transform()->set_position(Vector3(p.x, p.y, cur.z));
    if (!_body) return;
    _body->SetTransform(B(p), _body->GetAngle());
    _body->SetAwake(true);
    // Move the step's start pose too, so a later kinematic move is measured from here and not from
    // before the jump.
    _stepPos = p;
    // Read after the transform is written, so the version noted is the one the body already
    // matches.
    _syncedVersion = transform()->WorldVersion();
    // The old joint is anchored at the previous place and would pull the body back.
    if (_constraintJoint) ApplyConstraints();
}

float Rigidbody2D::rotation() const {
    if (_body) return _body->GetAngle() * Mathf::Rad2Deg;
    // Without a body, the angle is that of the transform's turned x axis: (0, 1) gives 90 degrees.
    Vector3 r = transform()->rotation() * Vector3(1, 0, 0);
    return std::atan2(r.y, r.x) * Mathf::Rad2Deg;
}

void Rigidbody2D::set_rotation(float degrees) {
    // Replaces the whole rotation, so any tilt about x or y is dropped.
    transform()->set_rotation(Quat::AngleAxis(degrees, Vector3(0, 0, 1)));
    if (!_body) return;
    _body->SetTransform(_body->GetPosition(), degrees * Mathf::Deg2Rad);
    _body->SetAwake(true);
    _stepAngle = degrees * Mathf::Deg2Rad;
    _syncedVersion = transform()->WorldVersion();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!_body || _bodyType != RigidbodyType2D::Dynamic) return;
    // An impulse changes velocity at once; a force acts over the next step. Passing true wakes a
    // sleeping body.
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulseToCenter(B(force), true);
    else _body->ApplyForceToCenter(B(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_body || _bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) _body->ApplyAngularImpulse(torque, true);
    else _body->ApplyTorque(torque, true);
}

// Only records the target, and a later call before the step replaces it.
void Rigidbody2D::MovePosition(Vector2 p) {
    _hasMoveTarget = true;
    _moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _hasRotTarget = true;
    _rotTarget = degrees * Mathf::Deg2Rad;
}

// A body that does not exist counts as sleeping.
bool Rigidbody2D::IsSleeping() const { return !_body || !_body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (_body) _body->SetAwake(false);
}

}  // namespace engine
