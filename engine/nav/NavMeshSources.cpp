/*
 * Turns the static meshes of a scene into world-space triangle lists for a navigation build.
 * CollectNavMeshSources searches below each root and passes accepted filters to AddMesh, which
 * appends one source per mesh instance.
 */
#include "engine/nav/NavMeshSources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
// For a mirrored transform such as scale (-1, 1, 1) the determinant is -1, and triangle (0, 1, 2)
// becomes (0, 2, 1).
void AddMesh(const Mesh& mesh, const Matrix4x4& toWorld, std::vector<NavMeshBuildSource>& out) {
    NavMeshBuildSource src;
    src.vertices.reserve(mesh.vertices.size());
    // The w of 1 lets the translation apply; vertices keep their order, so the copied indices stay
    // valid.
    for (const auto& v : mesh.vertices) src.vertices.push_back(Vector3(toWorld * Vector4(v, 1.0f)));
    src.triangles = mesh.triangles;
    // A mirrored transform turns the faces inside out; keep them facing outward.
    if (glm::determinant(Matrix4x4(toWorld)) < 0)
        for (size_t i = 0; i + 2 < src.triangles.size(); i += 3) std::swap(src.triangles[i + 1], src.triangles[i + 2]);
    out.push_back(std::move(src));
}
}  // namespace

std::vector<NavMeshBuildSource> CollectNavMeshSources(const Scene& scene) {
    std::vector<NavMeshBuildSource> out;
    for (GameObject* root : scene.GetRootGameObjects()) {
        for (MeshFilter* mf : root->GetComponentsInChildren<MeshFilter>(false)) {
            // Disabled filters were combined into another (static batching).
            if (!mf->isStatic || !mf->enabled() || !mf->mesh) continue;
            AddMesh(*mf->mesh, mf->transform()->localToWorldMatrix(), out);
        }
    }
    return out;
}

}  // namespace engine
