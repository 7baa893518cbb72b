/*
 * Merges the static meshes below a root into one new child object per material. A first pass picks
 * the usable mesh filters and groups them by material; a second copies their vertices into the
 * root's space, disables the sources and creates the combined objects, which are returned. A null
 * root or no match gives an empty list.
 */
#include "engine/render/StaticBatchingUtility.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

std::vector<GameObject*> StaticBatchingUtility::Combine(GameObject* root) {
    std::vector<GameObject*> made;
    if (!root) return made;
    std::map<const Material*, std::vector<MeshFilter*>> groups;
    std::map<const Material*, std::shared_ptr<Material>> materials;
    // The maps sort by pointer, which can vary between runs; this list keeps the order in which
    // materials were first met.
    std::vector<const Material*> order;
    bool drawn = false;
    for (MeshFilter* mf : root->GetComponentsInChildren<MeshFilter>(false)) {
        if (!mf->isStatic || !mf->enabled() || !mf->mesh || mf->mesh->vertices.empty()) continue;
        MeshRenderer* r = mf->GetComponent<MeshRenderer>();
        if (r && !r->enabled()) continue;  // hidden: stays out of the batch
        std::shared_ptr<Material> mat = r ? r->material : nullptr;
        // One source with a renderer is enough for every combined object to get one.
        drawn = drawn || r;
        if (!groups.count(mat.get())) order.push_back(mat.get());
        groups[mat.get()].push_back(mf);
        materials[mat.get()] = mat;
    }
    Matrix4x4 toRoot = root->transform()->worldToLocalMatrix();
    for (const Material* key : order) {
        auto mesh = std::make_shared<Mesh>();
        mesh->set_name("Combined Mesh (root: " + root->name() + ")");
        for (MeshFilter* mf : groups[key]) {
            const Mesh& src = *mf->mesh;
            Matrix4x4 m = toRoot * mf->transform()->localToWorldMatrix();
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scaling.
            glm::mat3 normalM = glm::transpose(glm::inverse(glm::mat3(m)));
            bool mirrored = glm::determinant(glm::mat3(m)) < 0;
            // Indices are shifted by the vertices already merged: after a 24-vertex mesh, index 3
            // becomes 27.
            int base = static_cast<int>(mesh->vertices.size());
            for (size_t i = 0; i < src.vertices.size(); ++i) {
                mesh->vertices.push_back(Vector3(m * Vector4(src.vertices[i], 1.0f)));
                // Missing normals, uvs and colours get defaults so the arrays stay as long as the
                // vertex array.
                mesh->normals.push_back(i < src.normals.size() ? Vec::Normalized(normalM * src.normals[i]) : Vector3(0));
                mesh->uv.push_back(i < src.uv.size() ? src.uv[i] : Vector2(0));
                mesh->colors.push_back(i < src.colors.size() ? src.colors[i] : Color::white());
            }
            for (size_t i = 0; i + 2 < src.triangles.size(); i += 3) {
                int a = src.triangles[i], b = src.triangles[i + 1], c = src.triangles[i + 2];
                int n = static_cast<int>(src.vertices.size());
                if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // damaged source
                // Mirroring reverses the winding; swapping two corners turns the triangle's front
                // outward again.
                if (mirrored) std::swap(b, c);
                mesh->triangles.insert(mesh->triangles.end(), {base + a, base + b, base + c});
            }
            // Disabled sources are not drawn a second time beside the batch, and a later Combine()
            // skips them.
            mf->set_enabled(false);
            if (auto* r = mf->GetComponent<MeshRenderer>()) r->set_enabled(false);
        }
        GameObject* go = GameObject::Create(mesh->name(), root);
        go->AddComponent<MeshFilter>([&](MeshFilter& f) {
            f.mesh = mesh;
            f.isStatic = true;
        });
        if (drawn) go->AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.material = materials[key]; });
        made.push_back(go);
    }
    return made;
}

}  // namespace engine
