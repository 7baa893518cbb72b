/*
 * Emits one edge per neighbouring pair of points: three points give two edges, and fewer than two
 * give none.
 */
#include "engine/physics2d/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::set_points(std::vector<Vector2> pts) {
    _points = std::move(pts);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    Vector2 o = offset();
    for (size_t i = 1; i < _points.size(); ++i) sink.Edge(sink.Map(_points[i - 1] + o), sink.Map(_points[i] + o));
}

}  // namespace engine
