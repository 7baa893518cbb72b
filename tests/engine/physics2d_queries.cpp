// Ray, circle and point queries of the 2D world, with layer masks.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Harness = engine::testing::Harness;

namespace {

// Position and layer are set before the collider is added, and the trigger flag is set in the
// collider's own initialiser. The size stays at its default, which the numbers below take as one
// unit, so a box at x = 2 covers 1.5 to 2.5.
GameObject* Box(const char* name, Vector2 at, int layer = 0, bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position({at.x, at.y, 0});
    g->set_layer(layer);
    g->AddComponent<BoxCollider2D>([&](BoxCollider2D& b) { b.set_isTrigger(trigger); });
    return g;
}

// A miss turns into the string "none", so hits and misses can share one column in the tables. The
// hit is tested before its collider is followed.
const char* NameOf(const RaycastHit2D& h) { return h ? h.collider->gameObject()->name().c_str() : "none"; }

// Three unit boxes on the x axis, each on its own layer.
struct Row {
    // The member initialisers create the objects, so declaring a Row is what fills the scene. The
    // faces that a ray from the origin meets are at x = 1.5, 3.5 and 5.5.
    GameObject* near = Box("Near", {2, 0}, 0);
    GameObject* mid = Box("Mid", {4, 0}, 8);
    GameObject* far = Box("Far", {6, 0}, 9);
};

}  // namespace

TEST(Physics2DQueries, RaycastPicksTheNearestColliderOnTheMask) {
    Harness h;
    // GetMask and NameToLayer look these names up while the table below is being initialised, so
    // they must be registered first.
    LayerMask::SetLayerName(8, "Mid");
    LayerMask::SetLayerName(9, "Far");
    Row row;
    struct Case {
        int mask;
        float distance;
        const char* expect;
        float hitDistance;
    };
    // The expected distance is the box centre less half a unit: Mid at 4 gives 3.5. A ray of
    // length 3.0 therefore ends half a unit before it.
    const Case cases[] = {
        {Physics2D::DefaultRaycastLayers, Mathf::Infinity, "Near", 1.5f},
        {LayerMask::GetMask({"Mid"}), Mathf::Infinity, "Mid", 3.5f},
        {LayerMask::GetMask({"Mid", "Far"}), Mathf::Infinity, "Mid", 3.5f},
        {1 << LayerMask::NameToLayer("Far"), Mathf::Infinity, "Far", 5.5f},
        {LayerMask::GetMask({"Mid"}), 3.0f, "none", 0},  // too short
        {1 << 12, Mathf::Infinity, "none", 0},           // nothing on that layer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect + std::string(" mask ") + std::to_string(c.mask));
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask);
        EXPECT_STREQ(NameOf(hit), c.expect);
        // A miss is fully checked by its name, and the lines below read the collider, so they run
        // for hits only.
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
        // The ray starts at the origin and runs along +x, so the x of the hit point equals the
        // distance. The normal points back towards the start of the ray.
        EXPECT_NEAR(hit.point.x, c.hitDistance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
        EXPECT_EQ(hit.transform(), hit.collider->transform());
    }
    // A finite ray reports the fraction of its length.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10.0f);
    // The direction has length 2 but counts only as a direction: the face at 1.5 on a ray of
    // length 10 gives 1.5 / 10 = 0.15. Were the ray stretched to 20 units, the fraction would be
    // 0.075.
    EXPECT_NEAR(hit.fraction, 0.15f, 1e-4f);

    // The hits are expected in order of distance, and the count is asserted first because the next
    // lines index the result.
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 100.0f, Physics2D::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_STREQ(NameOf(all[0]), "Near");
    EXPECT_STREQ(NameOf(all[1]), "Mid");
    EXPECT_STREQ(NameOf(all[2]), "Far");
    LayerMask::SetLayerName(8, "");
    LayerMask::SetLayerName(9, "");
}

// Each query takes away one obstacle. The default mask passes the box at 2 and stops at the
// trigger at 4, all layers stop at the box at 2, and with triggers left out the ray gets as far as
// the wall at 6.
TEST(Physics2DQueries, DefaultMaskSkipsIgnoreRaycastAndTriggersCanBeLeftOut) {
    Harness h;
    Box("Hidden", {2, 0}, LayerMask::NameToLayer("Ignore Raycast"));
    Box("Zone", {4, 0}, 0, true);
    Box("Wall", {6, 0});
    EXPECT_STREQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0})), "Zone");
    EXPECT_STREQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, Mathf::Infinity, Physics2D::AllLayers)), "Hidden");
    // This is a setting of the whole 2D world, not an argument of one query, so it comes after the
    // queries that expect to hit the trigger.
    Physics2D::set_queriesHitTriggers(false);
    EXPECT_STREQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0})), "Wall");
}

// Tap tests cast a ray of no length at the tapped point.
TEST(Physics2DQueries, ZeroLengthRayTestsThePoint) {
    Harness h;
    Row row;
    struct Case {
        Vector2 at;
        Vector2 dir;
        float distance;
        int mask;
        const char* expect;
    };
    // A ray has no length either through a zero direction, even with infinite distance, or through
    // a zero distance with a valid direction. The point (4.2, 0.3) lies in Mid, which covers 3.5
    // to 4.5 in x and -0.5 to 0.5 in y. The point at x = 3 lies in the gap between 2.5 and 3.5.
    const Case cases[] = {
        {{4.2f, 0.3f}, {0, 0}, Mathf::Infinity, Physics2D::DefaultRaycastLayers, "Mid"},
        {{4.2f, 0.3f}, {1, 0}, 0.0f, Physics2D::DefaultRaycastLayers, "Mid"},
        {{4.2f, 0.3f}, {0, 0}, Mathf::Infinity, 1 << 9, "none"},
        {{6.0f, 0.0f}, {0, 0}, Mathf::Infinity, 1 << 9, "Far"},
        {{3.0f, 0.0f}, {0, 0}, Mathf::Infinity, Physics2D::AllLayers, "none"},  // between boxes
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.at, c.dir, c.distance, c.mask);
        EXPECT_STREQ(NameOf(hit), c.expect) << c.at.x << "," << c.at.y;
        if (hit) {
            // A point test reports the tapped point itself, not the nearest spot on the outline,
            // so the comparison can be exact.
            EXPECT_FLOAT_EQ(hit.distance, 0.0f);
            EXPECT_EQ(hit.point, c.at);
        }
    }
    // A ray that starts inside a collider hits it where it starts.
    RaycastHit2D inside = Physics2D::Raycast({2.1f, 0}, {1, 0});
    EXPECT_STREQ(NameOf(inside), "Near");
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);
}

TEST(Physics2DQueries, OverlapAndCircleCastHonourMasks) {
    Harness h;
    Row row;
    // The box reaches from -0.5 to 0.5 in y, so 0.4 is inside and 0.6 is outside. The third point
    // is inside Near as well, but the mask holds only layer 8 and Near is on layer 0.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0.4f}), row.near->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0.6f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, 1 << 8), nullptr);

    // The centre is 0.5 away from both Near's face at 2.5 and Mid's face at 3.5, so a radius of
    // 0.6 reaches both and 0.4 reaches neither. With both equally close, the form with a single
    // result is expected to give Near.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.6f), row.near->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 0.4f).size(), 0u);
    auto midOnly = Physics2D::OverlapCircleAll({3, 0}, 0.6f, 1 << 8);
    ASSERT_EQ(midOnly.size(), 1u);
    EXPECT_EQ(midOnly[0], row.mid->GetComponent<Collider2D>());

    // A disc of radius 0.5 swept along x meets the near box's face at 1.5 after 1.0.
    RaycastHit2D cast = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0});
    EXPECT_STREQ(NameOf(cast), "Near");
    EXPECT_NEAR(cast.distance, 1.0f, 0.02f);
    EXPECT_NEAR(cast.point.x, 1.5f, 0.02f);
    // The centroid is the centre of the disc at the moment of contact, while the point lies on the
    // face it touches; here they differ by the radius, 1.0 against 1.5.
    EXPECT_NEAR(cast.centroid.x, 1.0f, 0.02f);
    EXPECT_STREQ(NameOf(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, Mathf::Infinity, 1 << 9)), "Far");
    // After a sweep of 0.5 the leading edge of the disc is at 1.0, still half a unit before the
    // face at 1.5.
    EXPECT_STREQ(NameOf(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 0.5f)), "none");
    // The disc reaches from 0.7 to 1.7 and so already overlaps the box from 1.5 on. It counts as a
    // hit although the sweep goes along y.
    EXPECT_STREQ(NameOf(Physics2D::CircleCast({1.2f, 0}, 0.5f, {0, 1})), "Near");  // starts overlapping
}

TEST(Physics2DQueries, QueriesSeeCodeMovesAndShapeChangesAtOnce) {
    Harness h;
    GameObject* box = Box("Box", {0, 0});
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
    // No frame is run anywhere in this test, so each query has to pick up the preceding change by
    // itself.
    box->transform()->set_position({5, 5, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 5}));
    box->transform()->set_localScale({4, 1, 1});
    // A scale of 4 widens the box to 3 to 7 in x around its centre at 5.
    EXPECT_TRUE(Physics2D::OverlapPoint({6.9f, 5}));
    // The offset moves the collider, not the object: the centre goes to (5, 7), and the box covers
    // 6.5 to 7.5 in y.
    box->GetComponent<BoxCollider2D>()->set_offset({0, 2});
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 7}));
    Bounds b = box->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.min().x, 3.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 7.5f, 1e-4f);
    box->GetComponent<Collider2D>()->set_enabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 7}));
}

TEST(Physics2DQueries, ColliderShapes) {
    Harness h;
    // An L-shaped outline: the notch is outside.
    GameObject* l = GameObject::Create("L");
    auto* poly = l->AddComponent<PolygonCollider2D>([](PolygonCollider2D& p) {
        // The outline is a 2 by 2 square without its upper right quarter. The point (1.5, 1.5) is
        // in that quarter, so a test against the bounds or the convex hull would wrongly accept
        // it.
        p.set_points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    });
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
    // Either winding gives the same area.
    EXPECT_EQ(PolygonCollider2D::Triangulate({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}).size(), 4u);
    // Two points enclose no area, and the result is an empty list.
    EXPECT_TRUE(PolygonCollider2D::Triangulate({{0, 0}, {1, 1}}).empty());

    GameObject* cap = GameObject::Create("Capsule");
    cap->transform()->set_position({10, 0, 0});
    auto* capsule = cap->AddComponent<CapsuleCollider2D>([](CapsuleCollider2D& c) { c.set_size({1, 3}); });
    // A capsule of 1 by 3 has a cap of radius 0.5 centred at y = 1. The first point is 0.4 from
    // that centre; the second is about 0.64 away, outside the cap though inside the bounding box.
    EXPECT_TRUE(capsule->OverlapPoint({10, 1.4f}));    // round top
    EXPECT_FALSE(capsule->OverlapPoint({10.45f, 1.45f}));  // beside the round top
    EXPECT_TRUE(capsule->OverlapPoint({10.45f, 0}));

    GameObject* edge = GameObject::Create("Edge");
    edge->AddComponent<EdgeCollider2D>([](EdgeCollider2D& e) { e.set_points({{-10, -5}, {10, -5}}); });
    // x = 3 is clear of the L, which ends at 2, and of the capsule around 10, so only the edge is
    // below. The edge is an open line without area, and its normal faces the start of the ray.
    RaycastHit2D down = Physics2D::Raycast({3, 0}, {0, -1});
    EXPECT_STREQ(NameOf(down), "Edge");
    EXPECT_NEAR(down.point.y, -5.0f, 1e-4f);
    EXPECT_NEAR(down.normal.y, 1.0f, 1e-4f);
}
