#pragma once
#include <array>
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// One or more closed outlines (paths) in the collider's space; concave outlines
// are cut into triangles. The default is a unit square.
class PolygonCollider2D : public Collider2D {
public:
    ENGINE_TYPE_NAME("PolygonCollider2D")
    PolygonCollider2D();

    // The first path.
    const std::vector<Vector2>& points() const;
    void set_points(std::vector<Vector2> pts);
    int pathCount() const { return static_cast<int>(_paths.size()); }
    void set_pathCount(int n);
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> pts);
    int GetTotalPointCount() const;

    // Splits a simple outline (either winding) into triangles of its points.
    static std::vector<std::array<Vector2, 3>> Triangulate(const std::vector<Vector2>& outline);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<std::vector<Vector2>> _paths;
};

}  // namespace engine
