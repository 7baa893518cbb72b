#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using uitest::Screen;

namespace {

struct ButtonScene {
    engine::testing::Harness h;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* panel = uitest::MakeRect("Panel", canvas->transform(), {0, 0}, {600, 600});
    Button* button = nullptr;
    int clicks = 0;

    ButtonScene() {
        auto* rt = uitest::MakeRect("Button", panel, {0, 0}, {200, 100});
        rt->gameObject()->AddComponent<Graphic>();
        button = rt->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        h.RunFrames(1);
    }
};

}  // namespace

TEST(UiButton, ClicksWhenReleasedOverIt) {
    ButtonScene s;
    s.h.Tap(Screen(90, 40));
    EXPECT_EQ(s.clicks, 1);
    s.h.Tap(Screen(110, 0));  // just outside
    EXPECT_EQ(s.clicks, 1);

    // Leaving and coming back before the release still clicks; releasing outside does not.
    s.h.Press(Screen(0, 0));
    s.h.Move(Screen(0, 300));
    s.h.Move(Screen(0, 10));
    s.h.Release(Screen(0, 10));
    EXPECT_EQ(s.clicks, 2);
    s.h.Press(Screen(0, 0));
    s.h.Move(Screen(0, 300));
    s.h.Release(Screen(0, 300));
    EXPECT_EQ(s.clicks, 2);
}

TEST(UiButton, CanvasGroupsStopTheClick) {
    struct Case {
        const char* name;
        float alpha;
        bool interactable, blocksRaycasts;
        bool clicks;
    };
    const Case cases[] = {
        {"plain group", 1.0f, true, true, true},
        {"not blocking ray casts", 1.0f, true, false, false},
        {"not interactable", 1.0f, false, true, false},
        {"hidden at alpha 0", 0.0f, true, true, false},
        {"faint but visible", 0.05f, true, true, true},
    };
    for (const auto& c : cases) {
        ButtonScene s;
        auto* group = s.panel->gameObject()->AddComponent<CanvasGroup>();
        group->set_alpha(c.alpha);
        group->interactable = c.interactable;
        group->blocksRaycasts = c.blocksRaycasts;
        s.h.Tap(Screen(0, 0));
        EXPECT_EQ(s.clicks, c.clicks ? 1 : 0) << c.name;
    }
}

TEST(UiButton, IgnoreParentGroupsStartsAfresh) {
    ButtonScene s;
    auto* outer = s.panel->gameObject()->AddComponent<CanvasGroup>();
    outer->interactable = false;
    auto* inner = s.button->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 1);
}

TEST(UiButton, TopmostTargetTakesThePointer) {
    ButtonScene s;
    // A later sibling covering the button takes the tap, even though it has no handler.
    auto* cover = uitest::MakeRect("Cover", s.panel, {0, 0}, {300, 300});
    cover->gameObject()->AddComponent<Graphic>();
    s.h.RunFrames(1);
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 0);
    // A graphic that is no raycast target lets the pointer through.
    cover->GetComponent<Graphic>()->raycastTarget = false;
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 1);

    // A canvas of a higher sort order is hit before a lower one, whatever the creation order.
    auto* low = uitest::MakeCanvas("Low", -5);
    auto* lowCover = uitest::MakeRect("LowCover", low->transform(), {0, 0}, {500, 500});
    lowCover->gameObject()->AddComponent<Graphic>();
    s.h.RunFrames(1);
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 2);
    low->sortingOrder = 5;
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 2);
    // A disabled canvas neither draws nor takes pointers.
    low->set_enabled(false);
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 3);
}

TEST(UiButton, PressedTintFadesOnTheTargetGraphic) {
    ButtonScene s;
    Graphic* g = s.button->GetComponent<Graphic>();
    s.button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    s.h.Press(Screen(0, 0));
    s.h.RunFor(0.2f);
    EXPECT_EQ(s.button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_NEAR(g->tint().r, 0.5f, 1e-4f);
    s.h.Release(Screen(0, 0));
    s.h.RunFor(0.2f);
    EXPECT_NEAR(g->tint().r, 1.0f, 1e-4f);
    EXPECT_EQ(s.clicks, 1);

    // Turning it off greys it out and stops the clicks.
    s.button->set_interactable(false);
    s.h.RunFor(0.2f);
    EXPECT_EQ(s.button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_NEAR(g->tint().a, s.button->colors.disabledColor.a, 1e-4f);
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 1);
}

TEST(UiButton, DestroyingTheButtonInItsClickIsSafe) {
    ButtonScene s;
    s.button->onClick.AddListener([&s] { DestroyImmediate(s.button->gameObject()); });
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 1);
    s.h.RunFrames(2);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
}

TEST(UiButton, NestedCanvasOverridingTheSortDrawsAndTakesPointersOnTop) {
    ButtonScene s;
    auto* cover = uitest::MakeRect("Cover", s.panel, {0, 0}, {300, 300});
    cover->gameObject()->AddComponent<Graphic>();
    s.h.RunFrames(1);
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 0);
    // The button lifted onto its own canvas above the rest (as a dragged icon is).
    auto* own = s.button->gameObject()->AddComponent<Canvas>([](Canvas& c) {
        c.overrideSorting = true;
        c.sortingOrder = 1;
    });
    s.h.RunFrames(1);
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 1);
    auto items = s.h.engine().GetSystem<CanvasSystem>().CollectDrawItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().graphic->gameObject(), s.button->gameObject());
    // Back to the parent's order: the cover is on top again.
    own->overrideSorting = false;
    s.h.Tap(Screen(0, 0));
    EXPECT_EQ(s.clicks, 1);
}
