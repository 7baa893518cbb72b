/*
 * Runs UI widgets and tweens on a headless scene and compares the resulting positions and sizes
 * with values worked out by hand. Most tests build rectangles under a canvas, run a frame so that
 * layout takes effect, then change a setting and run another. The canvas centre lies at (540,
 * 960), and Screen turns an offset from that centre into a pointer position. The joystick is the
 * exception in timing: its axes are read straight after each pointer call.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"

using namespace engine;
using uitest::Screen;

TEST(UiJoystick, AxesFollowTheOwningFinger) {
    engine::testing::Harness h;
    auto* canvas = uitest::MakeCanvas();
    auto* bg = uitest::MakeRect("Stick", canvas->transform(), {0, -600}, {300, 300});
    bg->gameObject()->AddComponent<Graphic>();
    auto* knob = uitest::MakeRect("Knob", bg, {0, 0}, {100, 100});
    // The handle is a child of the stick, so its anchored position is measured from the stick's
    // centre.
    auto* stick = bg->gameObject()->AddComponent<Joystick>([&](Joystick& j) { j.handle = knob; });
    h.RunFrames(1);

    struct Case {
        Vector2 offset;  // from the stick's centre
        Vector2 axes;
    };
    // Offsets are divided by half the stick's width, 150, and then limited to length 1. So 75
    // gives 0.5, while (300, 300) gives (2, 2) and is scaled back to 0.7071 on each axis.
    const Case cases[] = {
        {{75, 0}, {0.5f, 0}},
        {{0, -150}, {0, -1}},
        {{600, 0}, {1, 0}},                      // past the rim: clamped to length 1
        {{300, 300}, {0.70710677f, 0.70710677f}},
    };
    h.Press(Screen(0, -600));
    EXPECT_EQ(stick->Direction(), Vector2(0));
    for (const auto& c : cases) {
        h.Move(Screen(c.offset.x, -600 + c.offset.y));
        EXPECT_NEAR(stick->Horizontal(), c.axes.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.axes.y, 1e-4f);
        EXPECT_NEAR(knob->anchoredPosition().x, c.axes.x * 150, 1e-2f);
    }
    // A second finger does not take over; lifting the owner recentres.
    h.Press(Screen(-100, -600), 1);
    // Still the diagonal from the last case; had finger 1 taken over, this would be -100 / 150 =
    // -0.67.
    EXPECT_NEAR(stick->Horizontal(), 0.70710677f, 1e-4f);
    h.Release(Screen(300, -300), 0);
    EXPECT_EQ(stick->Direction(), Vector2(0));
    EXPECT_EQ(knob->anchoredPosition(), Vector2(0));

    // Dead zone and a single axis.
    stick->deadZone = 0.2f;
    stick->axisOptions = Joystick::AxisOptions::Horizontal;
    // Finger 1 is lifted first so that the next press starts with no finger down.
    h.Release(Screen(-100, -600), 1);
    h.Press(Screen(20, -600 + 100));
    // 20 / 150 = 0.13 is under the dead zone. The vertical 100 must be dropped before that
    // comparison, as the full offset has length 0.68 and would pass it.
    EXPECT_EQ(stick->Direction(), Vector2(0));
    h.Move(Screen(90, -600 + 100));
    // 90 / 150 = 0.6, so a value past the dead zone is passed on as it is and not rescaled from
    // the zone's edge.
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-4f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
}

TEST(UiGridLayout, PlacesCellsRowByRow) {
    engine::testing::Harness h;
    auto* canvas = uitest::MakeCanvas();
    auto* grid = uitest::MakeRect("Grid", canvas->transform(), {0, 0}, {500, 500});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>([](GridLayoutGroup& g) {
        g.cellSize = {100, 50};
        g.spacing = {10, 20};
        // In this vector x is the left padding and z the top one, as the expected corners show.
        g.padding = Vector4(5, 0, 7, 0);
        g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 3;
    });
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(uitest::MakeRect("Cell", grid, {0, 0}, {1, 1}));
    cells[5]->gameObject()->SetActive(false);  // inactive children take no cell
    h.RunFrames(1);

    // Top-left of the grid is (-250, 250) on the screen centre; columns at x = 5, 115, 225 from the left.
    struct Case {
        int cell;
        Vector2 topLeft;
    };
    // Columns step by 100 + 10 and rows by 50 + 20. Cell 6 is the sixth active child, so it fills
    // column 2 of row 1: x = 5 + 2 * 110 = 225, y = -(7 + 70) = -77.
    const Case cases[] = {{0, {5, -7}}, {2, {225, -7}}, {3, {5, -77}}, {4, {115, -77}}, {6, {225, -77}}};
    for (const auto& c : cases) {
        Rect w = cells[static_cast<size_t>(c.cell)]->WorldRect();
        EXPECT_NEAR(w.xMin(), 540 - 250 + c.topLeft.x, 1e-3f) << c.cell;
        EXPECT_NEAR(w.yMax(), 960 + 250 + c.topLeft.y, 1e-3f) << c.cell;
        EXPECT_NEAR(w.width, 100, 1e-3f);
    }
    EXPECT_EQ(layout->GridSize(), Vector2Int(3, 2));
    // Three columns need 3 * 100 + 2 * 10 = 320 and two rows 2 * 50 + 20 = 120, each with its
    // padding added.
    EXPECT_EQ(layout->PreferredSize(), Vector2(5 + 320, 7 + 120));

    // Flexible: as many columns as fit, the block centred.
    layout->constraint = GridLayoutGroup::Constraint::Flexible;
    layout->padding = Vector4(0);
    layout->childAlignment = {0.5f, 0};
    h.RunFrames(1);
    EXPECT_EQ(layout->GridSize(), Vector2Int(4, 2));  // 4 x 100 + 3 x 10 = 430 fits in 500
    // The 70 left over from 500 is split evenly, which puts 35 before the first column.
    EXPECT_NEAR(cells[0]->WorldRect().xMin(), 540 - 250 + 35, 1e-3f);
}

TEST(UiAspectRatioFitter, FitsAndFollows) {
    engine::testing::Harness h;
    auto* canvas = uitest::MakeCanvas();
    auto* frame = uitest::MakeRect("Frame", canvas->transform(), {0, 0}, {800, 400});
    auto* photo = uitest::MakeRect("Photo", frame, {0, 0}, {10, 10});
    auto* fitter = photo->gameObject()->AddComponent<AspectRatioFitter>([](AspectRatioFitter& f) {
        f.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
        f.aspectRatio = 0.75f;
    });
    h.RunFrames(1);
    // The ratio is width over height, and the height is the tighter limit: 400 * 0.75 = 300, while
    // a width of 800 would need a height of 1067.
    EXPECT_NEAR(photo->rect().width, 300, 1e-3f);
    EXPECT_NEAR(photo->rect().height, 400, 1e-3f);
    EXPECT_NEAR(photo->WorldRect().center().x, 540, 1e-3f);

    fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    h.RunFrames(1);
    // Covering the frame takes the larger fit: the full width of 800, with the height running past
    // the frame's 400.
    EXPECT_NEAR(photo->rect().width, 800, 1e-3f);
    EXPECT_NEAR(photo->rect().height, 800 / 0.75f, 1e-2f);

    fitter->aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
    // With both anchors at one point, sizeDelta is the size itself, so the width of 200 is what
    // drives the height. Resizing the frame must then make no difference.
    photo->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    photo->set_sizeDelta({200, 10});
    frame->set_sizeDelta({900, 900});
    h.RunFrames(1);
    EXPECT_NEAR(photo->rect().height, 200 / 0.75f, 1e-2f);
}

TEST(UiTweens, MoveFadeAndFillDieWithTheirComponent) {
    engine::testing::Harness h;
    auto* canvas = uitest::MakeCanvas();
    auto* rt = uitest::MakeRect("Panel", canvas->transform(), {0, 0}, {100, 100});
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    auto* img = rt->gameObject()->AddComponent<Image>();
    Tweens::AnchorPos(rt, {200, -100}, 0.25f)->SetEase(Ease::Linear);
    Tweens::SizeDelta(rt, {300, 300}, 0.25f);
    Tweens::Fade(group, 0.0f, 0.25f);
    Tweens::ColorTo(img, Color::red(), 0.25f);
    Tweens::FillAmount(img, 0.0f, 0.5f);
    h.RunFrames(6);  // 0.1 s of 0.25
    // 0.1 / 0.25 of the way to 200 is 80, which holds only because the ease is linear.
    EXPECT_NEAR(rt->anchoredPosition().x, 80, 0.01f);
    h.RunFor(0.2f);
    // 0.3 s have passed, so the 0.25 s tweens are over and must have landed exactly on their
    // targets, while the 0.5 s fill is still running.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, -100));
    EXPECT_EQ(rt->sizeDelta(), Vector2(300, 300));
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(img->color(), Color::red());
    EXPECT_GT(img->fillAmount(), 0.0f);
    EXPECT_TRUE(Tweens::IsTweening(img));

    // The image now has two unfinished tweens, this fade and the fill, and both must go with it.
    Tweens::Fade(static_cast<Graphic*>(img), 0.0f, 1.0f);
    Destroy(img);
    h.RunFrames(2);  // destroyed at the end of the first frame, its tweens dropped at the next update
    EXPECT_FALSE(Tweens::IsTweening(img));
    h.RunFor(1.0f);  // the dead image's tweens never run again (a crash or a sanitizer report otherwise)
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}
