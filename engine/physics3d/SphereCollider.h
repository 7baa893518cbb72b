#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A ball of `radius` around `center` (scaled by the largest axis).
class SphereCollider : public Collider {
public:
    ENGINE_TYPE_NAME("SphereCollider")
    Vector3 center() const { return _center; }
    void set_center(Vector3 c);
    float radius() const { return _radius; }
    void set_radius(float r);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 ShapeCenter() const override { return _center; }

private:
    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
};

}  // namespace engine
