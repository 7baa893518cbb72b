/*
 * Wraps a radius and centre as a Bullet sphere, with each setter reporting the change through
 * ShapeChanged.
 */
#include "engine/physics3d/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void SphereCollider::set_center(Vector3 c) {
    _center = c;
    ShapeChanged();
}

void SphereCollider::set_radius(float r) {
    _radius = std::fabs(r);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) {
    Vector3 s = glm::abs(scale);
    // Radius 0.5 at scale (1, -3, 2) gives 1.5.
    return std::make_unique<btSphereShape>(std::max(1e-3f, _radius * std::max(s.x, std::max(s.y, s.z))));
}

}  // namespace engine
