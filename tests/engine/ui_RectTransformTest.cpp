/*
 * Rectangle geometry is checked against numbers worked out by hand: placement by anchors and
 * pivot, resizing, offsets, world corners and canvas scaling. Most tests give a root object a
 * RectTransform and a size, hang children below it and read their world rectangles, with the
 * root's centre at the origin. Those reads follow the setters directly, without a frame in
 * between. The canvas test does run a frame after each change to the screen or scaler before it
 * reads the scale factor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/CanvasSystem.h"

using namespace engine;

namespace {

// Compares each component to within 0.001; the text names the failing case.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

TEST(UiRectTransform, AnchorsAndPivotPlaceTheRectangle) {
    engine::testing::Harness h;
    auto* parentGo = GameObject::Create("Parent");
    auto* parent = parentGo->ReplaceTransform<RectTransform>();
    parent->set_sizeDelta({400, 200});  // parent rect: -200..200 x -100..100

    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect world;  // expected world rectangle (parent at the origin)
    };
    // The size is the anchor span times the parent's size, plus sizeDelta; the pivot lies at the
    // anchor reference plus the anchored position. For the top-right case the anchors are at (200,
    // 100), so the pivot lands on (190, 95). As the pivot is the top-right corner, the minimum
    // corner is (190 - 50, 95 - 20) = (140, 75).
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, Rect(-25, -10, 50, 20)},
        {"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {50, 20}, Rect(-190, -95, 50, 20)},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, Rect(140, 75, 50, 20)},
        {"stretch both, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, Rect(-190, -90, 380, 180)},
        {"stretch width, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, Rect(-200, 70, 400, 30)},
        {"stretch with offset pivot", {0, 0}, {1, 0}, {0, 0}, {5, 0}, {-10, 40}, Rect(-195, -100, 390, 40)},
    };
    for (const auto& c : cases) {
        auto* rt = uitest::MakeRect(c.name, parent, {0, 0}, {0, 0});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->set_pivot(c.pivot);
        rt->set_sizeDelta(c.sizeDelta);
        rt->set_anchoredPosition(c.anchored);
        Rect w = rt->WorldRect();
        ExpectNear(w.min(), c.world.min(), c.name);
        ExpectNear(w.size(), c.world.size(), c.name);
        // Reading the position back must give the value that was set, whatever the anchors and
        // pivot.
        ExpectNear(rt->anchoredPosition(), c.anchored, c.name);
        // Offsets are the corners relative to the anchors.
        Rect pr = parent->rect();
        // Turns the 0..1 anchors into points of the parent's rectangle. For "stretch both" they
        // are (-200, -100) and (200, 100), which gives offsets of (10, 10) and (-10, -10).
        Vector2 aMin = pr.min() + c.anchorMin * pr.size(), aMax = pr.min() + c.anchorMax * pr.size();
        ExpectNear(rt->offsetMin(), c.world.min() - aMin, c.name);
        ExpectNear(rt->offsetMax(), c.world.max() - aMax, c.name);
    }
}

TEST(UiRectTransform, ChildrenFollowWhenTheParentResizes) {
    engine::testing::Harness h;
    auto* root = GameObject::Create("Root")->ReplaceTransform<RectTransform>();
    root->set_sizeDelta({400, 400});
    auto* stretched = uitest::MakeRect("Stretched", root, {0, 0}, {0, 0});
    stretched->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors a negative sizeDelta is a margin: 40 less than the parent in each
    // direction, so 360 x 360 at first.
    stretched->set_sizeDelta({-40, -40});
    auto* corner = uitest::MakeRect("Corner", stretched, {0, 0}, {20, 20});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->set_pivot({1, 1});

    // Only the root is changed; both descendants have to follow by themselves. The stretched one
    // becomes 960 x 560, and half of that is the corner at (480, 280).
    root->set_sizeDelta({1000, 600});

    EXPECT_FLOAT_EQ(stretched->rect().width, 960);
    EXPECT_FLOAT_EQ(stretched->rect().height, 560);
    // The corner child keeps hugging the stretched rectangle's top-right corner.
    ExpectNear(corner->anchoredPosition(), {0, 0}, "anchored kept");
    ExpectNear(corner->WorldRect().max(), {480, 280}, "corner follows");
}

TEST(UiRectTransform, OffsetsAndSizeSetters) {
    engine::testing::Harness h;
    auto* root = GameObject::Create("Root")->ReplaceTransform<RectTransform>();
    root->set_sizeDelta({400, 200});
    auto* rt = uitest::MakeRect("R", root, {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_offsetMin({10, 20});
    // Offsets are added to the parent's corners: (-200 + 10, -100 + 20) = (-190, -80) and (200 -
    // 30, 100 - 40) = (170, 60).
    rt->set_offsetMax({-30, -40});
    ExpectNear(rt->WorldRect().min(), {-190, -80}, "offsetMin");
    ExpectNear(rt->WorldRect().max(), {170, 60}, "offsetMax");

    // The anchors stay stretched over 400 units, so a width of 100 corresponds to a sizeDelta of
    // -300.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);

    // The parent's top is at 100, so an inset of 15 puts the upper edge at 85 and the lower at 35.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    EXPECT_FLOAT_EQ(rt->WorldRect().yMax(), 85);
    EXPECT_FLOAT_EQ(rt->rect().height, 50);
}

TEST(UiRectTransform, WorldCornersFollowScaleAndRotation) {
    engine::testing::Harness h;
    auto* root = GameObject::Create("Root")->ReplaceTransform<RectTransform>();
    root->set_sizeDelta({400, 400});
    root->set_localScale({2, 2, 1});
    auto* rt = uitest::MakeRect("R", root, {50, 0}, {20, 10});
    rt->set_localEulerAngles({0, 0, 90});
    // Index 0 is the bottom-left corner in local space; after the quarter turn it lies at the
    // bottom right in the world.
    auto c = rt->GetWorldCorners();
    // Bottom-left local corner (-10,-5) turned a quarter anticlockwise is (5,-10); scaled, shifted by 100.
    EXPECT_NEAR(c[0].x, 110, 1e-3f);
    EXPECT_NEAR(c[0].y, -20, 1e-3f);
}

TEST(UiRectTransform, OverlayCanvasCoversTheScreenThroughItsScaler) {
    engine::testing::Harness h;
    auto* canvas = uitest::MakeCanvas();
    auto& system = h.engine().GetSystem<CanvasSystem>();
    system.set_screenSize({540, 1200});
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0.0f;  // match the width: factor 0.5
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // The rectangle is in canvas units, the screen size divided by the factor: 540 / 0.5 = 1080
    // and 1200 / 0.5 = 2400. The world rectangle below is in screen pixels, starting at 0.
    Rect r = canvas->rectTransform()->rect();
    EXPECT_FLOAT_EQ(r.width, 1080);
    EXPECT_FLOAT_EQ(r.height, 2400);
    Rect w = canvas->rectTransform()->WorldRect();
    EXPECT_NEAR(w.xMin(), 0, 1e-3f);
    EXPECT_NEAR(w.yMax(), 1200, 1e-3f);

    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;  // match the height: 1200/1920
    h.RunFrames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 0.625f, 1e-5f);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;  // geometric mean of 0.5 and 0.625
    h.RunFrames(1);
    // About 0.5590. The arithmetic mean would be 0.5625, which the tolerance tells apart.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(0.5f * 0.625f), 1e-5f);
}
