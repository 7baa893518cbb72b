/*
 * Checks how cameras convert between world, viewport and screen positions, which camera counts as
 * the main one, and what culling keeps. The expected pixels rest on a screen of 1080 by 1920 with
 * y pointing up, and the third component of a converted point is its depth in front of the camera.
 * Orthographic and perspective results are first compared with values worked out by hand; a table
 * of cameras then tests the conversions against their inverses. Each test starts a Harness before
 * it creates its cameras.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// Sets the orthographic size and the field of view whichever projection is chosen; the expected
// values below are worked out from 5 and 60.
Camera* MakeCamera(Vector3 pos, Quaternion rot, bool ortho) {
    auto* go = GameObject::Create("Cam");
    go->transform()->SetPositionAndRotation(pos, rot);
    auto* c = go->AddComponent<Camera>();
    c->orthographic = ortho;
    c->orthographicSize = 5;
    c->fieldOfView = 60;
    return c;
}

void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}
}  // namespace

TEST(RenderCamera, OrthographicMapsSizeToHalfTheScreenHeight) {
    engine::testing::Harness h;
    Camera* c = MakeCamera({0, 0, -10}, Quat::Identity(), true);
    // Centre of the view is the centre of the screen; orthographicSize units up is the top.
    ExpectNear(c->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f, "centre");
    // Five units up is half the view's height, so y goes from 960 to 1920. The depth is 0 - (-10)
    // = 10.
    ExpectNear(c->WorldToScreenPoint({0, 5, 0}), {540, 1920, 10}, 1e-3f, "top");
    float halfWidth = 5.0f * 1080.0f / 1920.0f;
    // Half the width is 5 * 1080 / 1920 = 2.8125 units. The point is 3 units deeper, which changes
    // the depth to 13 but not the pixel, as there is no perspective.
    ExpectNear(c->WorldToScreenPoint({halfWidth, -5, 3}), {1080, 0, 13}, 1e-3f, "bottom right");
    // 2.5 is half of the way from the centre to the top, so the viewport y is 0.5 + 0.25.
    ExpectNear(c->WorldToViewportPoint({0, 2.5f, 0}), {0.5f, 0.75f, 10}, 1e-5f, "viewport");
    Ray r = c->ScreenPointToRay(Vector2(0, 0));
    ExpectNear(r.direction, {0, 0, 1}, 1e-5f, "ortho rays run along the view");
    ExpectNear(r.origin, {-halfWidth, -5, -10 + c->nearClipPlane}, 1e-4f, "ray starts on the near plane");
}

TEST(RenderCamera, PerspectiveProjectsByFieldOfView) {
    engine::testing::Harness h;
    Camera* c = MakeCamera({0, 0, 0}, Quat::Identity(), false);
    // The field of view is vertical, and half of 60 degrees lies above the axis. At distance 4 the
    // top edge is therefore 4 * tan 30, about 2.31 units up.
    float t = std::tan(30.0f * Mathf::Deg2Rad);
    // A point at the top edge of the view at distance 4.
    ExpectNear(c->WorldToScreenPoint({0, 4 * t, 4}), {540, 1920, 4}, 1e-2f, "top edge");
    ExpectNear(c->WorldToScreenPoint({0, 0, 7}), {540, 960, 7}, 1e-3f, "straight ahead");
    // Farther points shrink towards the centre.
    EXPECT_LT(c->WorldToScreenPoint({1, 0, 8}).x, c->WorldToScreenPoint({1, 0, 4}).x);
    Ray r = c->ScreenPointToRay(Vector2(540, 1920));
    ExpectNear(r.direction, glm::normalize(Vector3(0, t, 1)), 1e-4f, "ray through the top edge");
}

TEST(RenderCamera, ConversionsRoundTripForEveryKindOfCamera) {
    engine::testing::Harness h;
    struct Case {
        bool ortho;
        Vector3 pos;
        Vector3 euler;
        std::shared_ptr<RenderTexture> target;
        Rect rect;
    };
    // The cases mix both projections, rotations about every axis, screen and texture targets of
    // other proportions, and a camera that fills only part of its target.
    const Case cases[] = {
        {true, {0, 0, -10}, {0, 0, 0}, nullptr, {0, 0, 1, 1}},
        {false, {2, 3, -8}, {20, -35, 10}, nullptr, {0, 0, 1, 1}},
        {true, {1, 1, -5}, {0, 0, 30}, RenderTexture::Create(256, 128), {0, 0, 1, 1}},
        {false, {0, 5, -5}, {45, 0, 0}, RenderTexture::Create(300, 500), {0.25f, 0.1f, 0.5f, 0.5f}},
    };
    // All three points are in front of all four cameras, which the perspective round trip needs.
    const Vector3 worlds[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 2.5f, 6}};
    for (const Case& k : cases) {
        Camera* c = MakeCamera(k.pos, Quat::Euler(k.euler), k.ortho);
        c->targetTexture = k.target;
        c->rect = k.rect;
        for (Vector3 w : worlds) {
            Vector3 s = c->WorldToScreenPoint(w);
            ExpectNear(c->ScreenToWorldPoint(s), w, 2e-3f, "screen round trip");
            Vector3 v = c->WorldToViewportPoint(w);
            ExpectNear(c->ViewportToWorldPoint(v), w, 2e-3f, "viewport round trip");
            ExpectNear(c->ViewportToScreenPoint(v), s, 2e-2f, "viewport to screen");
            // The screen ray passes through the world point.
            Ray r = c->ScreenPointToRay(s);
            Vector3 along = w - r.origin;
            // The direction has unit length, so the dot product is the distance along the ray to
            // the spot nearest the point. That spot matches the point only if the ray really
            // passes through it.
            float len = glm::dot(along, r.direction);
            ExpectNear(r.GetPoint(len), w, 2e-3f, "ray through the point");
        }
        if (k.target) {
            // Screen points of a texture camera are the texture's pixels.
            Vector3 centre = c->ViewportToScreenPoint({0.5f, 0.5f, 1});
            // For the last case, the rect on a 300 by 500 texture starts at (75, 50) and measures
            // 150 by 250 pixels, so its centre is (150, 175).
            Rect pr = c->pixelRect();
            EXPECT_NEAR(centre.x, pr.center().x, 1e-3f);
            EXPECT_NEAR(centre.y, pr.center().y, 1e-3f);
            EXPECT_LE(pr.xMax(), static_cast<float>(k.target->width()));
        }
        // The camera goes at once, so the next case doesn't share the scene with it.
        DestroyImmediate(c->gameObject());
    }
}

TEST(RenderCamera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    engine::testing::Harness h;
    EXPECT_EQ(Camera::main(), nullptr);
    // The oldest camera has no tag and must be passed over, although it is enabled throughout.
    Camera* a = MakeCamera({}, Quat::Identity(), true);
    Camera* b = MakeCamera({}, Quat::Identity(), true);
    b->gameObject()->set_tag("MainCamera");
    Camera* c = MakeCamera({}, Quat::Identity(), true);
    c->gameObject()->set_tag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    b->set_enabled(false);
    EXPECT_EQ(Camera::main(), c);
    // Deactivating the object must count just as disabling the component did above. With both
    // tagged cameras out, the untagged one doesn't step in.
    c->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)a;
}

TEST(RenderCamera, CullingSeesOnlyWhatIsInTheView) {
    engine::testing::Harness h;
    Camera* c = MakeCamera({0, 0, -10}, Quat::Identity(), false);
    EXPECT_TRUE(c->IsVisible(Bounds({0, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(c->IsVisible(Bounds({0, 0, -20}, {1, 1, 1})));   // behind
    // At a depth of 10 the view reaches about 5.8 units up and 3.2 to the side, so x = 50 is far
    // outside.
    EXPECT_FALSE(c->IsVisible(Bounds({50, 0, 0}, {1, 1, 1})));    // far to the side
    EXPECT_FALSE(c->IsVisible(Bounds({0, 0, 2000}, {1, 1, 1})));  // past the far plane
    // Bounds that enclose the camera reach into the view, so they must be kept although their
    // centre isn't in front of it.
    EXPECT_TRUE(c->IsVisible(Bounds({0, 0, -10}, {1, 1, 1})));    // around the camera itself
}
