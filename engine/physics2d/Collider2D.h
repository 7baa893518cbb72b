#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider belongs to the nearest enabled
// Rigidbody2D on its object or above it; without one it is static.
// Disabling it, deactivating or destroying its object ends its contacts with
// exit call-backs at once.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return _offset; }
    void set_offset(Vector2 o);
    bool isTrigger() const { return _isTrigger; }
    void set_isTrigger(bool t);
    // Friction and bounciness come from the shared material, else the defaults.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return _material; }
    void set_sharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);
    float friction() const { return _material ? _material->friction : 0.4f; }
    float bounciness() const { return _material ? _material->bounciness : 0.0f; }
    float density() const { return _density; }
    void set_density(float d);

    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the collider (empty while not in the world).
    Bounds bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;

    // Geometry in body space, produced by the concrete collider.
    struct Piece {
        enum Kind { Polygon, Circle, Edge } kind;
        std::vector<Vector2> points;  // polygon corners (convex), circle centre, edge ends
        float radius = 0.0f;
    };
    class ShapeSink {
    public:
        ShapeSink(Vector2 position, float angle, Vector2 scale) : _pos(position), _angle(angle), _scale(scale) {}
        // A point of the collider's own space in body space.
        Vector2 Map(Vector2 p) const;
        float MapRadius(float r) const;
        void Polygon(std::vector<Vector2> bodyPoints);
        void Circle(Vector2 bodyCenter, float radius);
        void Edge(Vector2 a, Vector2 b);
        std::vector<Piece> pieces;

    private:
        Vector2 _pos;
        float _angle;
        Vector2 _scale;
    };

    // Engine side.
    const std::vector<b2Fixture*>& fixtures() const { return _fixtures; }
    b2Body* body() const { return _body; }

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Emits the collider's pieces (offset included) through the sink.
    virtual void BuildShapes(ShapeSink& sink) const = 0;
    // Concrete colliders call this when their geometry changes.
    void ShapeChanged();

private:
    friend class Physics2DWorld;
    Vector2 _offset{0, 0};
    bool _isTrigger = false;
    float _density = 1.0f;
    std::shared_ptr<PhysicsMaterial2D> _material;

    bool _registered = false;
    bool _needsBuild = false;
    Ref<Rigidbody2D> _attached;
    b2Body* _body = nullptr;       // the body its fixtures live on
    b2Body* _ownBody = nullptr;    // its own static body when no rigidbody holds it
    std::vector<b2Fixture*> _fixtures;
    uint64_t _syncedVersion = 0;   // world version (own body) or version relative to the rigidbody
    Vector3 _builtScale{1, 1, 1};
    int _layer = 0;
    // Whether a behaviour besides physics ones sits on its objects, cached by component counts.
    mutable size_t _listenKey = ~size_t(0);
    mutable bool _listens = false;
};

}  // namespace engine
