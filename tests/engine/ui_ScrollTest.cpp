/*
 * Simulated drags move a ScrollRect, with or without a ScrollSnap on the same object, and the
 * tests check where the content comes to rest. ScrollScene builds the view and its content, and
 * x() and y() read the content's anchored position. Scrolling towards the end raises y from 0 to
 * 1400 in the vertical scene and lowers x from 0 to -1200 in the three-page one. After a release
 * the tests let time pass with RunFor, so that inertia, spring or snapping can finish.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

using namespace engine;
using uitest::Screen;

namespace {

// A 600 x 600 viewport centred on the screen with a tall (vertical) or wide
// (horizontal, one 600-unit page per child) content.
struct ScrollScene {
    engine::testing::Harness h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;

    ScrollScene(bool horizontal, ScrollRect::MovementType type, int pages = 3) {
        view = uitest::MakeRect("View", canvas->transform(), {0, 0}, {600, 600});
        view->gameObject()->AddComponent<Graphic>();
        view->gameObject()->AddComponent<RectMask2D>();
        content = uitest::MakeRect("Content", view, {0, 0}, {0, 0});
        if (horizontal) {
            // Pinned to the view's left edge and stretched over its height, with the pivot on the
            // left, so x = 0 shows the first page.
            content->SetAnchors({0, 0}, {0, 1});
            content->set_pivot({0, 0.5f});
            content->set_sizeDelta({600.0f * pages, 0});
            for (int i = 0; i < pages; ++i) {
                auto* page = uitest::MakeRect("Page", content, {0, 0}, {600, 600});
                page->SetAnchors({0, 0.5f}, {0, 0.5f});
                // Page centres lie at 300, 900, 1500 and so on from the content's left edge. To
                // bring page 1 to the view's centre at 300, the content moves to x = -600.
                page->set_anchoredPosition({300.0f + 600.0f * i, 0});
            }
        } else {
            // Pinned to the view's top edge and stretched over its width. With 2000 units of
            // content in a 600-unit view, 1400 are left to scroll.
            content->SetAnchors({0, 1}, {1, 1});
            content->set_pivot({0.5f, 1});
            content->set_sizeDelta({0, 2000});
        }
        content->set_anchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>([&](ScrollRect& s) {
            s.content = content;
            s.horizontal = horizontal;
            s.vertical = !horizontal;
            s.movementType = type;
        });
        h.RunFrames(1);
    }
    float y() const { return content->anchoredPosition().y; }
    float x() const { return content->anchoredPosition().x; }
};

}  // namespace

TEST(UiScroll, InertiaCarriesOnAndSlowsDown) {
    ScrollScene s(false, ScrollRect::MovementType::Elastic);
    s.h.Drag(Screen(0, -200), Screen(0, 100), 0.25f);
    float atRelease = s.y();
    EXPECT_NEAR(atRelease, 300 - 10, 12);  // the finger's travel, less the drag threshold
    float v0 = s.scroll->velocity().y;
    // The finger travels 300 units in 0.25 s, about 1200 per second, so 500 is a loose lower
    // bound.
    EXPECT_GT(v0, 500);
    s.h.RunFor(0.5f);
    float v1 = s.scroll->velocity().y;
    EXPECT_GT(s.y(), atRelease + 100);
    EXPECT_LT(v1, v0);
    s.h.RunFor(5.0f);
    // Exact equality on purpose: the speed has to reach zero, not just fade towards it.
    EXPECT_EQ(s.scroll->velocity().y, 0.0f);
    EXPECT_LE(s.y(), 1400.0f + 0.5f);  // never left past the end
}

TEST(UiScroll, ClampedStopsAtTheEdgesElasticSpringsBack) {
    {
        ScrollScene s(false, ScrollRect::MovementType::Clamped);
        s.h.Drag(Screen(0, 200), Screen(0, -200), 0.25f);  // pulling the top down: nothing above
        EXPECT_FLOAT_EQ(s.y(), 0.0f);
        s.h.Drag(Screen(0, -280), Screen(0, 280), 0.1f);  // a hard fling to the end
        // The finger covers at most 560 of the 1400 units, so inertia has to bring the rest.
        s.h.RunFor(3.0f);
        EXPECT_NEAR(s.y(), 1400.0f, 0.01f);
        // The normalized position runs from 1 at the top to 0 at the bottom.
        EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 0.0f);
    }
    {
        ScrollScene s(false, ScrollRect::MovementType::Elastic);
        s.h.Press(Screen(0, 200));
        // Ten steps of 40 units take the finger from 200 to -200. Without resistance the content
        // would reach about -390, the travel less the drag threshold.
        for (int i = 1; i <= 10; ++i) s.h.Move(Screen(0, 200.0f - 40.0f * i));
        // Stretched past the top, but less than the finger moved.
        EXPECT_LT(s.y(), -20.0f);
        EXPECT_GT(s.y(), -390.0f);
        s.h.Release(Screen(0, -200));
        s.h.RunFor(1.5f);
        EXPECT_NEAR(s.y(), 0.0f, 0.5f);
    }
}

TEST(UiScroll, NormalizedPositionAndValueChanged) {
    ScrollScene s(false, ScrollRect::MovementType::Elastic);
    std::vector<Vector2> seen;
    s.scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1.0f);  // at the top
    s.scroll->set_verticalNormalizedPosition(0.0f);
    EXPECT_NEAR(s.y(), 1400.0f, 0.01f);
    s.scroll->set_verticalNormalizedPosition(0.25f);
    // (1 - 0.25) x 1400 = 1050.
    EXPECT_NEAR(s.y(), 1050.0f, 0.01f);
    // The frame gives the notification time to arrive before the list is read.
    s.h.RunFrames(1);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().y, 0.25f, 1e-4f);
}

TEST(UiScrollSnap, SnapsToTheNearestOrTheFlungPage) {
    ScrollScene s(true, ScrollRect::MovementType::Elastic);
    auto* snap = s.view->gameObject()->AddComponent<ScrollSnap>();
    std::vector<std::pair<int, int>> centred;
    snap->onPageCentered.AddListener([&](int cur, int prev) { centred.emplace_back(cur, prev); });
    s.h.RunFrames(1);
    EXPECT_EQ(snap->currentPage(), 0);

    // A slow drag short of half a page comes back.
    s.h.Drag(Screen(100, 0), Screen(-100, 0), 1.0f);
    // The 200 units dragged are less than half of a 600-unit page. The page stays the same, so no
    // event is expected either.
    s.h.RunFor(0.5f);
    EXPECT_EQ(snap->currentPage(), 0);
    EXPECT_NEAR(s.x(), 0.0f, 0.01f);
    EXPECT_TRUE(centred.empty());

    // A slow drag past half a page settles on the next one.
    s.h.Drag(Screen(200, 0), Screen(-200, 0), 1.0f);
    // 400 units are past the 300 that make half a page.
    s.h.RunFor(0.5f);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_NEAR(s.x(), -600.0f, 0.01f);

    // A quick short flick turns one page.
    s.h.Drag(Screen(60, 0), Screen(-60, 0), 0.05f);
    // 120 units are far short of half a page; the speed, 120 units in 0.05 s, is what turns it.
    s.h.RunFor(0.5f);
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_NEAR(s.x(), -1200.0f, 0.01f);
    // Flinging on past the last page stays on it.
    s.h.Drag(Screen(60, 0), Screen(-60, 0), 0.05f);
    // Leaves more time, as the content may overshoot the end and has to spring back.
    s.h.RunFor(0.8f);
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_NEAR(s.x(), -1200.0f, 0.5f);

    snap->GoToPage(0, false);
    // Without animation the content is in place at once, with no frame run.
    EXPECT_NEAR(s.x(), 0.0f, 0.01f);
    // Pairs are (current, previous). The drag that came back and the fling past the end add
    // nothing, and the jump over two pages counts once.
    EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {0, 2}}));
}

TEST(UiScrollSnap, GlideDiesWithThePager) {
    ScrollScene s(true, ScrollRect::MovementType::Elastic);
    auto* snap = s.view->gameObject()->AddComponent<ScrollSnap>();
    s.h.RunFrames(1);
    snap->GoToPage(2, true);
    // Two frames leave the glide under way, short of its target at x = -1200.
    s.h.RunFrames(2);
    EXPECT_TRUE(snap->isSnapping());
    float x = s.x();
    DestroyImmediate(snap);
    s.h.RunFor(0.5f);
    // Once the pager is destroyed nothing may go on moving the content, so it stays where the
    // glide had brought it.
    EXPECT_FLOAT_EQ(s.x(), x);
}
