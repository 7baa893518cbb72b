// Ray, sphere and overlap queries of the 3D world, with layer masks.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics3d/PhysicsModule.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Harness = engine::testing::Harness;

namespace {

// The collider keeps its default size, taken below as one unit: a cube at z = 2 has its near face
// at 1.5.
GameObject* Cube(const char* name, Vector3 at, int layer = 0, bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position(at);
    g->set_layer(layer);
    g->AddComponent<BoxCollider>([&](BoxCollider& b) { b.set_isTrigger(trigger); });
    return g;
}

// The 3D ray reports success apart from the hit data, so both the flag and the collider are
// checked before the name is read.
std::string NameOf(bool hit, const RaycastHit& h) { return hit && h.collider ? h.collider->gameObject()->name() : "none"; }

}  // namespace

TEST(Physics3DQueries, RaycastPicksTheNearestColliderOnTheMask) {
    Harness h;
    Cube("Near", {0, 0, 2}, 0);
    Cube("Mid", {0, 0, 4}, 8);
    Cube("Far", {0, 0, 6}, 9);
    // This is the nearest cube but was created last, so a result in order of creation would differ
    // from one in order of distance.
    Cube("Hidden", {0, 0, 1}, 2);  // "Ignore Raycast"
    struct Case {
        int mask;
        float distance;
        const char* expect;
        float at;
    };
    // Expected distances are the centre less 0.5. The ray of length 3.0 stops short of Mid's face
    // at 3.5, although the mask allows that cube.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, Mathf::Infinity, "Near", 1.5f},
        {Physics::AllLayers, Mathf::Infinity, "Hidden", 0.5f},
        {1 << 8, Mathf::Infinity, "Mid", 3.5f},
        {(1 << 8) | (1 << 9), Mathf::Infinity, "Mid", 3.5f},
        {1 << 9, Mathf::Infinity, "Far", 5.5f},
        {1 << 8, 3.0f, "none", 0},
        {1 << 12, Mathf::Infinity, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        // A fresh hit for each case, so a miss can't show the data of the case before.
        RaycastHit hit;
        bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.distance, c.mask);
        EXPECT_EQ(NameOf(got, hit), c.expect);
        if (!got) continue;
        EXPECT_NEAR(hit.distance, c.at, 0.02f);
        EXPECT_NEAR(hit.point.z, c.at, 0.02f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers);
    // The count is asserted before the first and the last entry are read. The nearest comes first,
    // whatever the order of creation.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(NameOf(true, all[0]), "Hidden");
    EXPECT_EQ(NameOf(true, all[3]), "Far");
    // A 2D ray of no length tests its starting point; here the same input is simply a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));  // no direction, no ray
}

TEST(Physics3DQueries, SphereCastOverlapSphereAndTriggers) {
    Harness h;
    Cube("Wall", {0, 0, 4});
    Cube("Zone", {3, 0, 0}, 0, true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(true, hit), "Wall");
    // The distance is the path of the sphere's centre: the wall's face is at 3.5, less the radius
    // of 0.5. The next cast, of length 2.0, ends one unit too early.
    EXPECT_NEAR(hit.distance, 3.0f, 0.05f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 2.0f));

    // The centre is 0.5 away from the wall's face at 3.5, so a radius of 0.6 touches it and 0.4
    // doesn't.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.6f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.4f).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.1f).size(), 1u);  // inside the trigger
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.6f, 1 << 8).size(), 0u);
    // This ray runs along x = 3, well clear of the wall, so the trigger is the only thing it can
    // meet. The same ray misses once triggers are left out.
    EXPECT_TRUE(Physics::Raycast({3, 0, -3}, {0, 0, 1}));
    Physics::set_queriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({3, 0, -3}, {0, 0, 1}));
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.1f).size(), 0u);
}

TEST(Physics3DQueries, QueriesSeeCodeMovesAndMeshColliders) {
    Harness h;
    GameObject* cube = Cube("Cube", {0, 0, 0});
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    // No frame runs between the move and the queries, so they have to see the new place at once,
    // and nothing may remain at the old one.
    cube->transform()->set_position({10, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}));

    // A static triangle mesh from the object's mesh filter: a 10 x 10 plane at y = -2.
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->set_position({0, -2, 0});
    // The mesh filter comes first because the collider added next is given no mesh of its own and
    // takes this one.
    ground->AddComponent<MeshFilter>([](MeshFilter& f) { f.mesh = Mesh::Plane(); });
    ground->AddComponent<MeshCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(true, hit), "Ground");
    EXPECT_NEAR(hit.point.y, -2.0f, 1e-3f);
    // Either sign is accepted, so the check is that the surface is level and not which way its
    // triangles face.
    EXPECT_NEAR(std::fabs(hit.normal.y), 1.0f, 1e-3f);
    // x = 6 is beyond the plane's edge at 5. The collider is read only after a hit, as the second
    // condition isn't evaluated on a miss.
    EXPECT_FALSE(Physics::Raycast({6, 5, 0}, {0, -1, 0}, hit, 100.0f, 1 << 0) && hit.collider->gameObject() == ground);

    // A convex mesh on a dynamic body falls and lands on it.
    GameObject* rock = GameObject::Create("Rock");
    rock->transform()->set_position({2, 1, 2});
    rock->AddComponent<Rigidbody>();
    // The rock has no mesh filter, so its mesh is handed over directly.
    rock->AddComponent<MeshCollider>([](MeshCollider& m) {
        m.set_sharedMesh(Mesh::Cube());
        m.set_convex(true);
    });
    h.RunFor(2.0f);
    // The plane is at -2 and half the cube's height is 0.5, so the centre comes to rest at -1.5.
    EXPECT_NEAR(rock->transform()->position().y, -1.5f, 0.06f);
    Bounds b = rock->GetComponent<Collider>()->bounds();
    EXPECT_NEAR(b.min().y, -2.0f, 0.06f);
}
