/*
 * Turns a radius, a total height and an axis into a Bullet capsule; each setter stores its value
 * and calls ShapeChanged, so a registered collider gets a new shape from BuildShape.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void CapsuleCollider::set_center(Vector3 c) {
    _center = c;
    ShapeChanged();
}

void CapsuleCollider::set_radius(float r) {
    _radius = std::fabs(r);
    ShapeChanged();
}

void CapsuleCollider::set_height(float h) {
    _height = std::fabs(h);
    ShapeChanged();
}

void CapsuleCollider::set_direction(int d) {
    _direction = std::clamp(d, 0, 2);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) {
    Vector3 s = glm::abs(scale);
    float along = s[_direction];
    // A Bullet capsule is round, so the larger of the two cross scales sets its radius.
    float across = std::max(s[(_direction + 1) % 3], s[(_direction + 2) % 3]);
    float r = std::max(1e-3f, _radius * across);
    // Bullet takes the length between the cap centres, so height 2 with radius 0.5 gives 1.
    float straight = std::max(0.0f, _height * along - 2.0f * r);  // a short capsule is a ball
    switch (_direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, straight);
        default: return std::make_unique<btCapsuleShape>(r, straight);
    }
}

}  // namespace engine
