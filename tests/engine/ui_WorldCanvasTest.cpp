/*
 * Renders a world-space canvas through an orthographic camera and checks both its pixels and its
 * pointer hits. The WorldScene fixture builds camera, canvas and a red panel-sized button, then
 * runs one frame, so a test can read pixels or tap at once. After moving the camera or adding a
 * canvas, a test has to run another frame before it looks again.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// An orthographic camera 192 pixels per unit, looking at a 4 x 2 unit canvas
// (400 x 200 canvas units at scale 0.01) that it sees as 768 x 384 pixels at
// the screen's centre, under an overlay canvas.
struct WorldScene {
    engine::testing::Harness h{[] {
        engine::testing::Harness::Options o;
        o.render = true;
        return o;
    }()};
    Camera* camera = nullptr;
    Canvas* world = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    WorldScene() {
        auto* cam = GameObject::Create("Cam");
        cam->set_tag("MainCamera");
        cam->transform()->set_position({0, 0, -10});
        camera = cam->AddComponent<Camera>([](Camera& c) {
            c.orthographic = true;
            c.orthographicSize = 5;
            c.backgroundColor = Color::black();
        });
        world = uitest::MakeCanvas("World");
        world->renderMode = RenderMode::WorldSpace;
        auto* rt = world->rectTransform();
        rt->set_sizeDelta({400, 200});
        rt->set_localScale({0.01f, 0.01f, 0.01f});
        auto* panel = uitest::MakeRect("Panel", rt, {0, 0}, {0, 0});
        panel->SetAnchors({0, 0}, {1, 1});
        panel->gameObject()->AddComponent<Image>([](Image& i) { i.set_color(Color::red()); });
        button = panel->gameObject()->AddComponent<Button>();
        // With no transition the button state leaves the tint alone, so reads after a tap can
        // still expect exact red.
        button->transition = Selectable::Transition::None;
        button->onClick.AddListener([this] { ++clicks; });
        h.RunFrames(1);
    }
    uint32_t Pixel(int x, int y) {
        int w, hh;
        auto p = h.engine().GetSystem<RenderSystem>().ReadFramePixels(x, y, 1, 1, w, hh);
        // An empty read gives a value that matches none of the expected colours, so it fails the
        // comparison.
        return p.empty() ? 0xDEADBEEF : p[0];
    }
};

}  // namespace

TEST(UiWorldCanvas, DrawsAndTakesPointersThroughItsCamera) {
    WorldScene s;
    // The panel reaches 384 pixels sideways and 192 up or down from (540, 960): 380 and 190 fall
    // inside, 390 and 196 outside.
    EXPECT_EQ(s.Pixel(540, 960), 0xFF0000FFu);
    EXPECT_EQ(s.Pixel(540 + 380, 960 + 190), 0xFF0000FFu);
    EXPECT_EQ(s.Pixel(540 + 390, 960), 0x000000FFu);
    EXPECT_EQ(s.Pixel(540, 960 + 196), 0x000000FFu);

    s.h.Tap({540 + 370, 960});
    EXPECT_EQ(s.clicks, 1);
    s.h.Tap({540 + 400, 960});
    EXPECT_EQ(s.clicks, 1);

    // Moving the camera moves the canvas on the screen: one unit right is 192 pixels left.
    s.camera->transform()->set_position({1, 0, -10});
    s.h.RunFrames(1);
    // The panel now spans x from -36 to 732, so 48 hits it and 738 misses.
    EXPECT_EQ(s.Pixel(540 - 192 - 300, 960), 0xFF0000FFu);
    EXPECT_EQ(s.Pixel(540 - 192 + 390, 960), 0x000000FFu);
    s.h.Tap({540 + 370, 960});
    EXPECT_EQ(s.clicks, 1);
    s.h.Tap({540 - 192 - 300, 960});
    EXPECT_EQ(s.clicks, 2);
}

TEST(UiWorldCanvas, OverlayCanvasesLieAbove) {
    WorldScene s;
    auto* overlay = uitest::MakeCanvas("Overlay", -10);  // even with a lower sort order
    auto* cover = uitest::MakeRect("Cover", overlay->transform(), {0, 0}, {100, 100});
    cover->gameObject()->AddComponent<Image>([](Image& i) { i.set_color(Color::blue()); });
    s.h.RunFrames(1);
    EXPECT_EQ(s.Pixel(540, 960), 0x0000FFFFu);
    s.h.Tap({540, 960});
    EXPECT_EQ(s.clicks, 0);
    // This point is past the cover but within the panel's 384 pixel half width.
    s.h.Tap({540 + 200, 960});
    EXPECT_EQ(s.clicks, 1);
}
