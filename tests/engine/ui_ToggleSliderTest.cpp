/*
 * Toggles, toggle groups and sliders are operated with simulated taps, presses and drags, and both
 * their state and their change events are checked. MakeToggle and SliderScene build the widgets
 * from plain rectangles and graphics. Listeners append to vectors, which shows the order of
 * notifications and also that silent changes cause none. Each scene runs one frame before its
 * first input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using uitest::Screen;

namespace {

// Builds a 120-unit box that takes the taps and a smaller check mark inside it. The group may be
// null for a toggle that stands alone.
Toggle* MakeToggle(Transform* parent, const char* name, Vector2 pos, ToggleGroup* group, bool on) {
    auto* rt = uitest::MakeRect(name, parent, pos, {120, 120});
    rt->gameObject()->AddComponent<Graphic>();
    auto* check = uitest::MakeRect("Check", rt, {0, 0}, {60, 60});
    // Lets the ray cast pass through the mark to the box behind it.
    auto* mark = check->gameObject()->AddComponent<Graphic>([](Graphic& g) { g.raycastTarget = false; });
    return rt->gameObject()->AddComponent<Toggle>([=](Toggle& t) {
        t.graphic = mark;
        // The state is set silently and before joining, so the group meets a toggle that already
        // has its starting value.
        t.SetIsOnWithoutNotify(on);
        t.set_group(group);
    });
}

}  // namespace

TEST(UiToggle, ClickFlipsAndShowsTheCheckMark) {
    engine::testing::Harness h;
    auto* canvas = uitest::MakeCanvas();
    Toggle* t = MakeToggle(canvas->transform(), "T", {0, 0}, nullptr, false);
    std::vector<bool> changes;
    t->onValueChanged.AddListener([&](bool v) { changes.push_back(v); });
    h.RunFrames(1);
    Graphic* mark = t->graphic.get();
    // An unchecked mark is hidden by an alpha of 0 in its tint, not by removing the object.
    EXPECT_EQ(mark->tint().a, 0.0f);

    h.Tap(Screen(0, 0));
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(mark->tint().a, 1.0f);
    h.Tap(Screen(0, 0));
    EXPECT_FALSE(t->isOn());
    t->SetIsOnWithoutNotify(true);
    // Two entries for the two taps; the silent change adds no third.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(UiToggle, GroupKeepsOneOn) {
    engine::testing::Harness h;
    auto* canvas = uitest::MakeCanvas();
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle(canvas->transform(), "A", {-200, 0}, group, true);
    Toggle* b = MakeToggle(canvas->transform(), "B", {0, 0}, group, false);
    Toggle* c = MakeToggle(canvas->transform(), "C", {200, 0}, group, false);
    std::vector<int> log;  // +n on, -n off
    a->onValueChanged.AddListener([&](bool v) { log.push_back(v ? 1 : -1); });
    b->onValueChanged.AddListener([&](bool v) { log.push_back(v ? 2 : -2); });
    h.RunFrames(1);

    h.Tap(Screen(0, 0));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());
    // The toggle that loses reports before the one that wins. C has no listener and is checked by
    // its state.
    EXPECT_EQ(log, (std::vector<int>{-1, 2}));
    // The only one on cannot be switched off...
    h.Tap(Screen(0, 0));
    EXPECT_TRUE(b->isOn());
    // Tapping the toggle that is on must leave it as the group's single active one.
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
    // ...unless the group allows it.
    group->allowSwitchOff = true;
    h.Tap(Screen(0, 0));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(UiToggle, GroupWithNoneOnTurnsTheFirstOn) {
    engine::testing::Harness h;
    auto* canvas = uitest::MakeCanvas();
    ToggleGroup* group = nullptr;
    // Declared outside the block below so that they can be checked after the BuildScope has ended,
    // which happens before the first frame.
    Toggle *a = nullptr, *b = nullptr;
    {
        BuildScope build;
        group = canvas->gameObject()->AddComponent<ToggleGroup>();
        a = MakeToggle(canvas->transform(), "A", {-200, 0}, group, false);
        b = MakeToggle(canvas->transform(), "B", {0, 0}, group, false);
    }
    h.RunFrames(1);
    // Both were made off; the group turns on the one that was created first.
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
}

namespace {

struct SliderScene {
    engine::testing::Harness h;
    Canvas* canvas = uitest::MakeCanvas();
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;

    // A 600-unit bar centred on the screen: value 0 at x = -300, 1 at x = +300.
    explicit SliderScene(bool whole = false, float max = 1.0f) {
        auto* bar = uitest::MakeRect("Slider", canvas->transform(), {0, 0}, {600, 60});
        bar->gameObject()->AddComponent<Graphic>();
        auto* fillArea = uitest::MakeRect("FillArea", bar, {0, 0}, {0, 0});
        // Stretched anchors with no extra size make the area match the bar, so value positions
        // inside it run over the full 600 units.
        fillArea->SetAnchors({0, 0}, {1, 1});
        fill = uitest::MakeRect("Fill", fillArea, {0, 0}, {0, 0});
        fill->gameObject()->AddComponent<Graphic>([](Graphic& g) { g.raycastTarget = false; });
        auto* handleArea = uitest::MakeRect("HandleArea", bar, {0, 0}, {0, 0});
        handleArea->SetAnchors({0, 0}, {1, 1});
        handle = uitest::MakeRect("Handle", handleArea, {0, 0}, {80, 80});
        // Unlike the fill, the handle stays a ray-cast target, because it can be grabbed.
        handle->gameObject()->AddComponent<Graphic>();
        slider = bar->gameObject()->AddComponent<Slider>([&](Slider& s) {
            s.fillRect = fill;
            s.handleRect = handle;
            s.set_maxValue(max);
            s.set_wholeNumbers(whole);
        });
        // Added after the slider is configured, so changes made during that set-up are not
        // recorded. The listener keeps a pointer to this scene, which therefore must not be moved.
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        h.RunFrames(1);
    }
};

}  // namespace

TEST(UiSlider, PressJumpsAndDragFollows) {
    SliderScene s;
    s.h.Press(Screen(-150, 0));
    // (-150 + 300) / 600 = 0.25.
    EXPECT_NEAR(s.slider->value(), 0.25f, 1e-4f);
    // The bar fills to the value and the handle sits there.
    EXPECT_NEAR(s.fill->WorldRect().xMax(), 540 - 150, 1e-3f);
    // World x is in screen pixels and the bar's centre is at 540, so a quarter of the way along is
    // 390.
    EXPECT_NEAR(s.handle->WorldRect().center().x, 540 - 150, 1e-3f);
    // A small move already counts (no drag threshold on sliders); past the end it clamps.
    s.h.Move(Screen(-147, 0));
    // (-147 + 300) / 600 = 0.255.
    EXPECT_NEAR(s.slider->value(), 0.255f, 1e-4f);
    // The point is far above the bar as well as past its end; once pressed, the slider follows the
    // finger outside its own rectangle.
    s.h.Move(Screen(900, 200));
    EXPECT_FLOAT_EQ(s.slider->value(), 1.0f);
    s.h.Release(Screen(900, 200));
    EXPECT_FLOAT_EQ(s.values.back(), 1.0f);
}

TEST(UiSlider, GrabbingTheHandleKeepsItsGripPoint) {
    SliderScene s;
    s.slider->set_value(0.5f);
    // Drops whatever set_value reported, so the check after the press sees that press alone.
    s.values.clear();
    // Pressing 30 units right of the handle's centre does not jump the value.
    s.h.Press(Screen(30, 0));
    EXPECT_TRUE(s.values.empty());
    s.h.Move(Screen(90, 0));
    // The finger moved 60 of 600 units, which adds 0.1 to 0.5. Jumping to the finger would give
    // (90 + 300) / 600 = 0.65.
    EXPECT_NEAR(s.slider->value(), 0.6f, 1e-4f);
}

TEST(UiSlider, WholeNumbersAndRange) {
    SliderScene s(true, 10.0f);
    // The drag ends 200 units along the bar: 200 / 600 x 10 = 3.33.
    s.h.Drag(Screen(-300, 0), Screen(-100, 0), 0.2f);
    EXPECT_FLOAT_EQ(s.slider->value(), 3.0f);  // 3.33 rounds to 3
    // The cast cuts off any fraction, so equality holds just for whole values; those reported
    // during the drag have to be whole too.
    for (float v : s.values) EXPECT_EQ(v, static_cast<float>(static_cast<int>(v)));
    s.slider->set_value(42);
    // A value beyond the range is clamped to the maximum.
    EXPECT_FLOAT_EQ(s.slider->value(), 10.0f);
    s.slider->set_maxValue(5);
    // Lowering the maximum pulls the current value down with it.
    EXPECT_FLOAT_EQ(s.slider->value(), 5.0f);
    // Not interactable: presses leave it alone.
    s.slider->set_interactable(false);
    // The left end stands for 0, so a press that got through would show as a change from 5.
    s.h.Press(Screen(-300, 0));
    EXPECT_FLOAT_EQ(s.slider->value(), 5.0f);
}
