#pragma once
#include <memory>

#include "engine/physics3d/Collider.h"
#include "engine/render/Mesh.h"

class btTriangleMesh;

namespace engine {

// A collider from a mesh (its own, else the object's MeshFilter mesh): the exact
// triangles for static or kinematic geometry, or their convex hull when `convex`.
// A dynamic body always uses the hull.
class MeshCollider : public Collider {
public:
    ENGINE_TYPE_NAME("MeshCollider")
    MeshCollider();
    ~MeshCollider() override;
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void set_sharedMesh(std::shared_ptr<Mesh> m);
    bool convex() const { return _convex; }
    void set_convex(bool c);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;

private:
    std::shared_ptr<Mesh> _mesh;
    bool _convex = false;
    std::unique_ptr<btTriangleMesh> _triangles;
};

}  // namespace engine
