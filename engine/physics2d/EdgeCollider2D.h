#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// An open line through `points` (at least two), with no inside: good for ground.
class EdgeCollider2D : public Collider2D {
public:
    ENGINE_TYPE_NAME("EdgeCollider2D")
    const std::vector<Vector2>& points() const { return _points; }
    void set_points(std::vector<Vector2> pts);
    int pointCount() const { return static_cast<int>(_points.size()); }
    int edgeCount() const { return std::max(0, pointCount() - 1); }

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
