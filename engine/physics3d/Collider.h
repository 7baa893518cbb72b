#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// Base of the 3D colliders. A solid collider becomes part of the nearest enabled
// Rigidbody on its object or above it, or stands alone as static geometry; a
// trigger follows its transform and reports what overlaps it (when one side has
// a Rigidbody). Disabling it, deactivating or destroying its object ends its
// contacts with exit call-backs at once.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void set_isTrigger(bool t);
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider (empty while not in the world).
    Bounds bounds() const;

    // Engine side.
    btCollisionShape* shape() const { return _shape.get(); }

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;
    // The shape at the given scale, centred where `ShapeCenter` says.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) = 0;
    virtual Vector3 ShapeCenter() const { return Vector3(0); }
    // Concrete colliders call this when their geometry changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;

    bool _registered = false;
    bool _needsBuild = false;
    Ref<Rigidbody> _attached;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;  // its own object when static or a trigger
    uint64_t _syncedVersion = 0;
    Vector3 _builtScale{1, 1, 1};
    mutable size_t _listenKey = ~size_t(0);
    mutable bool _listens = false;
};

}  // namespace engine
