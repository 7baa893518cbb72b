/*
 * Holds the settings shared by the 2D colliders and carries changes to the physics world. A change
 * of geometry goes through ShapeChanged and rebuilds the fixtures, while trigger, material and
 * density are written straight onto the live ones. Enabling registers the collider with the world;
 * disabling or destroying it looks the world up with Find, which may return null.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

// Scales, then turns, then moves. With scale 2, a quarter turn and position (5, 0), the point (1,
// 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector2 Collider2D::ShapeSink::Map(Vector2 p) const {
    Vector2 s = p * _scale;
    float c = std::cos(_angle), n = std::sin(_angle);
    return Vector2(c * s.x - n * s.y, n * s.x + c * s.y) + _pos;
}

float Collider2D::ShapeSink::MapRadius(float r) const { return r * std::max(std::fabs(_scale.x), std::fabs(_scale.y)); }

void Collider2D::ShapeSink::Polygon(std::vector<Vector2> pts) { pieces.push_back({Piece::Polygon, std::move(pts), 0.0f}); }

void Collider2D::ShapeSink::Circle(Vector2 c, float r) { pieces.push_back({Piece::Circle, {c}, r}); }

void Collider2D::ShapeSink::Edge(Vector2 a, Vector2 b) { pieces.push_back({Piece::Edge, {a, b}, 0.0f}); }

Collider2D::~Collider2D() {
    if (_registered)
        if (auto* w = Physics2DWorld::Find()) w->RemoveCollider(this);
}

void Collider2D::OnEnable() { Physics2DWorld::Get().AddCollider(this); }

void Collider2D::OnDisable() {
    if (auto* w = Physics2DWorld::Find()) w->RemoveCollider(this);
}

void Collider2D::ShapeChanged() {
    // An unregistered collider needs no rebuild, since AddCollider builds it from its current
    // values.
    if (!_registered) return;
    if (auto* w = Physics2DWorld::Find()) w->RebuildCollider(this);
}

void Collider2D::set_offset(Vector2 o) {
    _offset = o;
    ShapeChanged();
}

void Collider2D::set_isTrigger(bool t) {
    if (_isTrigger == t) return;
    _isTrigger = t;
    for (b2Fixture* f : _fixtures) f->SetSensor(t);
}

void Collider2D::set_sharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    _material = std::move(m);
    for (b2Fixture* f : _fixtures) {
        f->SetFriction(friction());
        f->SetRestitution(bounciness());
    }
}

void Collider2D::set_density(float d) {
    _density = std::max(0.0f, d);
    for (b2Fixture* f : _fixtures) f->SetDensity(_density);
    // Box2D does not update a body's mass when a fixture's density changes, so the rigidbody must
    // work it out again.
    if (Rigidbody2D* rb = _attached.get()) rb->ApplyMass();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The attachment is known only while registered; otherwise the nearest Rigidbody2D upwards is
    // looked up afresh.
    if (_registered) return _attached.get();
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (auto* rb = g->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    if (_registered)
        if (auto* w = Physics2DWorld::Find()) w->SyncTransforms();
    if (!_body || _fixtures.empty()) return Bounds(transform()->position(), Vector3(0));
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    bool first = true;
    for (b2Fixture* f : _fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, _body->GetTransform(), i);
            if (f->GetType() == b2Shape::e_polygon) {  // leave out the polygon's collision skin
                b2Vec2 skin(f->GetShape()->m_radius, f->GetShape()->m_radius);
                a.lowerBound += skin;
                a.upperBound -= skin;
            }
            // The first box is taken whole, because combining it with the zeroed start box would
            // stretch the result to the world origin.
            if (first) box = a;
            else box.Combine(a);
            first = false;
        }
    float z = transform()->position().z;
    return Bounds::MinMax(Vector3(box.lowerBound.x, box.lowerBound.y, z), Vector3(box.upperBound.x, box.upperBound.y, z));
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    if (_registered)
        if (auto* w = Physics2DWorld::Find()) w->SyncTransforms();
    for (b2Fixture* f : _fixtures)
        if (f->TestPoint(b2Vec2(p.x, p.y))) return true;
    return false;
}

}  // namespace engine
