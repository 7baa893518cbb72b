#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A capsule of `radius` and total `height` along an axis (`direction` 0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
public:
    ENGINE_TYPE_NAME("CapsuleCollider")
    Vector3 center() const { return _center; }
    void set_center(Vector3 c);
    float radius() const { return _radius; }
    void set_radius(float r);
    float height() const { return _height; }
    void set_height(float h);
    int direction() const { return _direction; }
    void set_direction(int d);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 ShapeCenter() const override { return _center; }

private:
    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
