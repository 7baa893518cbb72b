/*
 * Builds a capsule from up to three pieces: a rectangle for the straight part and a circle at each
 * end, mapped through the sink into body space. The setters store the new value, sizes without
 * their sign, and then ask for a rebuild.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include <cmath>

namespace engine {

void CapsuleCollider2D::set_size(Vector2 s) {
    _size = Vector2(std::fabs(s.x), std::fabs(s.y));
    ShapeChanged();
}

void CapsuleCollider2D::set_direction(CapsuleDirection2D d) {
    _direction = d;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeSink& sink) const {
    bool vertical = _direction == CapsuleDirection2D::Vertical;
    float along = vertical ? _size.y : _size.x;
    float across = vertical ? _size.x : _size.y;
    float r = across * 0.5f;
    // A vertical size of 1 by 3 gives r 0.5 and half 1. A size wider than long, such as 2 by 1,
    // clamps half to 0 and leaves one circle.
    float half = std::max(0.0f, along * 0.5f - r);  // half the straight part
    Vector2 axis = vertical ? Vector2(0, 1) : Vector2(1, 0);
    Vector2 side = vertical ? Vector2(1, 0) : Vector2(0, 1);
    Vector2 o = offset();
    if (half > 1e-4f) {
        sink.Polygon({sink.Map(o - axis * half - side * r), sink.Map(o + axis * half - side * r),
                      sink.Map(o + axis * half + side * r), sink.Map(o - axis * half + side * r)});
    }
    // Each end is a circle in the collider's space; under uneven scale it keeps the across-scale.
    Vector2 a = sink.Map(o + axis * half), b = sink.Map(o - axis * half);
    float rs = glm::length(sink.Map(o + side * r) - sink.Map(o));
    sink.Circle(a, rs);
    if (half > 1e-4f) sink.Circle(b, rs);
}

}  // namespace engine
