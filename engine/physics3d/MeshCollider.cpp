/*
 * Makes a collision shape from mesh vertices, as a convex hull or as a triangle tree. The scale is
 * baked into the points, so a scale change needs a new shape. A null result means there is nothing
 * to collide with.
 */
#include "engine/physics3d/MeshCollider.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::set_sharedMesh(std::shared_ptr<Mesh> m) {
    _mesh = std::move(m);
    ShapeChanged();
}

void MeshCollider::set_convex(bool c) {
    _convex = c;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) {
    std::shared_ptr<Mesh> mesh = _mesh;
    if (!mesh)
        if (auto* mf = GetComponent<MeshFilter>()) mesh = mf->mesh;
    if (!mesh || mesh->vertices.empty()) return nullptr;
    // BuildCollider sets the attached body before it calls this, so the choice below sees the
    // right one.
    Rigidbody* rb = attachedRigidbody();
    bool hull = _convex || (rb && !rb->isKinematic());
    if (hull) {
        auto shape = std::make_unique<btConvexHullShape>();
        for (Vector3 v : mesh->vertices) {
            Vector3 p = v * scale;
            // False puts off the bounds update; recalcLocalAabb then does it once for all points.
            shape->addPoint(btVector3(p.x, p.y, p.z), false);
        }
        shape->recalcLocalAabb();
        shape->setMargin(0.01f);
        return shape;
    }
    const auto& tri = mesh->triangles;
    if (tri.size() < 3) return nullptr;
    // The triangle shape only points at this data, so the member must live as long as the shape.
    // Replacing it here relies on DetachCollider having destroyed the old shape first.
    _triangles = std::make_unique<btTriangleMesh>();
    int n = static_cast<int>(mesh->vertices.size());
    // Leftover indices that do not fill a triangle are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        if (tri[i] < 0 || tri[i] >= n || tri[i + 1] < 0 || tri[i + 1] >= n || tri[i + 2] < 0 || tri[i + 2] >= n)
            continue;  // a broken index adds no triangle
        Vector3 a = mesh->vertices[static_cast<size_t>(tri[i])] * scale;
        Vector3 b = mesh->vertices[static_cast<size_t>(tri[i + 1])] * scale;
        Vector3 c = mesh->vertices[static_cast<size_t>(tri[i + 2])] * scale;
        _triangles->addTriangle(btVector3(a.x, a.y, a.z), btVector3(b.x, b.y, b.z), btVector3(c.x, c.y, c.z), true);
    }
    if (_triangles->getNumTriangles() == 0) return nullptr;
    return std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

}  // namespace engine
