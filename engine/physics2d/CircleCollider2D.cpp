/*
 * Emits one circle at the mapped offset; a negative radius is stored without its sign.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::set_radius(float r) {
    _radius = std::fabs(r);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.Circle(sink.Map(offset()), sink.MapRadius(_radius)); }

}  // namespace engine
