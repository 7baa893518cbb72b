#include "engine/physics3d/BoxCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void BoxCollider::set_center(Vector3 c) {
    _center = c;
    ShapeChanged();
}

void BoxCollider::set_size(Vector3 s) {
    _size = glm::abs(s);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) {
    Vector3 h = glm::max(_size * glm::abs(scale) * 0.5f, Vector3(1e-3f));
    auto shape = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
    // A thin margin, kept inside the box, so small boxes stay true to size.
    shape->setMargin(std::min(0.04f, std::min(h.x, std::min(h.y, h.z)) * 0.5f));
    return shape;
}

}  // namespace engine
