#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Triangle geometry in local space: positions, normals, uvs, optional colours,
// and triangles as index triples. Shared by drawing, colliders and navigation.
class Mesh : public Asset {
public:
    ENGINE_TYPE_NAME("Mesh")
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    // Recomputes flat normals per vertex from the triangles.
    void RecalculateNormals();
    // Bounds of the vertices (min, max).
    std::pair<Vector3, Vector3> Bounds() const;

    // Primitive shapes, centred on the origin, one unit in size.
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere(int segments = 16, int rings = 12);
    static std::shared_ptr<Mesh> Capsule(int segments = 16, int rings = 8);  // height 2, radius 0.5
    static std::shared_ptr<Mesh> Cylinder(int segments = 16);                // height 2, radius 0.5
    static std::shared_ptr<Mesh> Plane(int subdivisions = 1);                // 10 x 10 on XZ, facing up
    static std::shared_ptr<Mesh> Quad();                                     // 1 x 1 on XY, facing -Z
};

}  // namespace engine
