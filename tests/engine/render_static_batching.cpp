/*
 * Builds a small level of cubes, combines it and checks which parts were merged, in which space,
 * and what was switched off. Parts are grouped by material, and a part counts only if it is marked
 * static and active in the hierarchy. A second Combine on the same root then has to pick up the
 * first one's results instead of the switched-off sources.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
MeshFilter* Part(GameObject* parent, Vector3 pos, bool isStatic, std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create("Part", parent);
    go->transform()->set_localPosition(pos);
    auto* f = go->AddComponent<MeshFilter>([&](MeshFilter& mf) {
        mf.mesh = Mesh::Cube();
        mf.isStatic = isStatic;
    });
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.material = material; });
    return f;
}
}  // namespace

TEST(StaticBatchingUtility, CombinesStaticMeshesPerMaterialInRootSpace) {
    engine::testing::Harness h;
    auto stone = Material::Create();
    auto grass = Material::Create();
    GameObject* root = GameObject::Create("Level");
    root->transform()->set_position(Vector3(100, 0, 0));
    MeshFilter* a = Part(root, Vector3(2, 0, 0), true, stone);
    MeshFilter* b = Part(root, Vector3(-2, 0, 0), true, stone);
    MeshFilter* c = Part(root, Vector3(0, 5, 0), true, grass);
    MeshFilter* moving = Part(root, Vector3(0, 0, 3), false, stone);
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    // The part itself is active and static; only its inactive parent keeps it out.
    MeshFilter* off = Part(hidden, Vector3(0), true, stone);

    auto made = StaticBatchingUtility::Combine(root);
    // Stone comes first because its parts are met first under the root, and the checks below rely
    // on that order.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->name(), "Combined Mesh (root: Level)");
    EXPECT_EQ(made[0]->parent(), root);
    const Mesh& m0 = *made[0]->GetComponent<MeshFilter>()->mesh;
    const Mesh& m1 = *made[1]->GetComponent<MeshFilter>()->mesh;
    // A cube has 24 vertices, four for each face, and 36 indices, so the two stone cubes give 48
    // and 72.
    EXPECT_EQ(m0.vertices.size(), 48u);
    EXPECT_EQ(m0.triangles.size(), 72u);
    EXPECT_EQ(m1.vertices.size(), 24u);
    auto [lo, hi] = m0.Bounds();  // root space, not world space
    // The centres at x = -2 and 2 plus half a cube give -2.5 to 2.5; world space would give 97.5
    // to 102.5.
    EXPECT_NEAR(lo.x, -2.5f, 1e-4f);
    EXPECT_NEAR(hi.x, 2.5f, 1e-4f);
    EXPECT_NEAR(m1.Bounds().first.y, 4.5f, 1e-4f);
    // The second cube's indices have to be shifted by the 24 vertices before it, yet stay inside
    // the merged list.
    for (int t : m0.triangles) EXPECT_LT(t, 48);
    EXPECT_EQ(made[0]->GetComponent<MeshRenderer>()->material, stone);
    EXPECT_EQ(made[1]->GetComponent<MeshRenderer>()->material, grass);
    EXPECT_FALSE(a->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(moving->enabled());
    EXPECT_TRUE(off->enabled());
    // Combining again merges the earlier batches, still per material; each vertex stays drawn once.
    auto again = StaticBatchingUtility::Combine(root);
    ASSERT_EQ(again.size(), 2u);
    // Counting the disabled sources again beside the earlier batch would give 96.
    EXPECT_EQ(again[0]->GetComponent<MeshFilter>()->mesh->vertices.size(), 48u);
    EXPECT_FALSE(made[0]->GetComponent<MeshRenderer>()->enabled());
}
