/*
 * Turns a size and an offset into a four-corner polygon for the shape sink.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::set_size(Vector2 s) {
    // One negative side would reverse the corner order in BuildShapes.
    _size = Vector2(std::fabs(s.x), std::fabs(s.y));
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    Vector2 h = _size * 0.5f, o = offset();
    // Size (2, 4) at offset (1, 0) gives corners from (0, -2) to (2, 2), counterclockwise before
    // Map.
    sink.Polygon({sink.Map(o + Vector2(-h.x, -h.y)), sink.Map(o + Vector2(h.x, -h.y)), sink.Map(o + Vector2(h.x, h.y)),
                  sink.Map(o + Vector2(-h.x, h.y))});
}

}  // namespace engine
