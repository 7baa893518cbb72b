/*
 * Renders UI headlessly and reads single pixels back to check placement, draw order, group alpha,
 * masking, fill, slicing and text. Each test changes the scene, runs a frame and only then
 * samples, because a readback shows the last frame drawn. Pixel coordinates count from the bottom
 * left of a 1080 by 1920 frame, while most rectangles are placed from its centre at (540, 960).
 * Colours are packed with red in the top byte and alpha in the lowest.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// A headless frame with one canvas; pixels are read back after each frame.
struct PixelScene {
    // Declared before the canvas because members are initialised in order, and the canvas needs a
    // running engine.
    engine::testing::Harness h{[] {
        engine::testing::Harness::Options o;
        o.render = true;
        return o;
    }()};
    Canvas* canvas = uitest::MakeCanvas();

    RenderSystem& rs() { return h.engine().GetSystem<RenderSystem>(); }
    uint32_t Pixel(int x, int y) {
        int w, hh;
        auto p = rs().ReadFramePixels(x, y, 1, 1, w, hh);
        // An empty readback yields a value that matches none of the expected colours, so the check
        // fails instead of indexing an empty buffer.
        return p.empty() ? 0xDEADBEEF : p[0];
    }
    Image* MakeImage(const char* name, Transform* parent, Vector2 pos, Vector2 size, Color c) {
        auto* rt = uitest::MakeRect(name, parent, pos, size);
        return rt->gameObject()->AddComponent<Image>([c](Image& i) { i.set_color(c); });
    }
};

constexpr uint32_t kBlack = 0x000000FFu;
constexpr uint32_t kRed = 0xFF0000FFu;
constexpr uint32_t kBlue = 0x0000FFFFu;

}  // namespace

TEST(UiPixels, ImageLandsWhereItsRectTransformSays) {
    PixelScene s;
    // Anchored to the bottom-left corner, pivot bottom-left, 100 in and 200 up.
    Image* img = s.MakeImage("Img", s.canvas->transform(), {0, 0}, {300, 150}, Color::red());
    auto* rt = img->rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->set_pivot({0, 0});
    rt->set_anchoredPosition({100, 200});
    s.h.RunFrames(1);
    EXPECT_EQ(s.Pixel(100, 200), kRed);
    // The image covers x 100 to 399 and y 200 to 349; the samples sit on the last pixel inside and
    // the first one outside.
    EXPECT_EQ(s.Pixel(399, 349), kRed);
    EXPECT_EQ(s.Pixel(99, 200), kBlack);
    EXPECT_EQ(s.Pixel(400, 349), kBlack);
    EXPECT_EQ(s.Pixel(100, 350), kBlack);

    // A later sibling draws on top; a higher canvas draws over both.
    s.MakeImage("Over", s.canvas->transform(), Vector2(-540 + 250, -960 + 275), {100, 50}, Color::blue());
    auto* top = uitest::MakeCanvas("Top", 3);
    s.MakeImage("TopImg", top->transform(), Vector2(-540 + 130, -960 + 230), {20, 20}, Color::green());
    s.h.RunFrames(1);
    EXPECT_EQ(s.Pixel(250, 275), kBlue);
    EXPECT_EQ(s.Pixel(130, 230), 0x00FF00FFu);
    // Inside the first image but clear of both later ones, so it must still be red.
    EXPECT_EQ(s.Pixel(150, 300), kRed);
}

TEST(UiPixels, CanvasGroupAlphaAndMasks) {
    PixelScene s;
    auto* panel = uitest::MakeRect("Panel", s.canvas->transform(), {0, 0}, {400, 400});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    s.MakeImage("Img", panel, {0, 0}, {400, 400}, Color::red());
    s.h.RunFrames(1);
    EXPECT_EQ(s.Pixel(540, 960), kRed);

    group->set_alpha(0.0f);
    s.h.RunFrames(1);
    EXPECT_EQ(s.Pixel(540, 960), kBlack);

    group->set_alpha(0.5f);
    s.h.RunFrames(1);
    // Half of full red over black is 127.5 in the top byte; the tolerance allows for rounding.
    EXPECT_NEAR(static_cast<int>(s.Pixel(540, 960) >> 24), 128, 2);

    // A mask with padding cuts the image to its inner rectangle.
    group->set_alpha(1.0f);
    // Here x is the left padding and w the top one. The panel spans x 340 to 740 and y 760 to
    // 1160, so what stays visible starts at x 440 and ends at y 1110.
    panel->gameObject()->AddComponent<RectMask2D>([](RectMask2D& m) { m.padding = Vector4(100, 0, 0, 50); });
    s.h.RunFrames(1);
    EXPECT_EQ(s.Pixel(540 - 150, 960), kBlack);  // in the left padding
    EXPECT_EQ(s.Pixel(540 - 50, 960), kRed);
    EXPECT_EQ(s.Pixel(540, 960 + 180), kBlack);  // in the top padding
    EXPECT_EQ(s.Pixel(540, 960 - 190), kRed);
}

TEST(UiPixels, FilledAndSlicedImages) {
    PixelScene s;
    Image* bar = s.MakeImage("Bar", s.canvas->transform(), {0, 300}, {400, 100}, Color::red());
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->set_fillAmount(0.25f);
    s.h.RunFrames(1);
    EXPECT_EQ(s.Pixel(540 - 190, 1260), kRed);
    EXPECT_EQ(s.Pixel(540 - 110, 1260), kRed);
    // The bar starts at x 340 and a quarter of 400 is 100, so red ends at 440 and this sample at
    // 450 is empty.
    EXPECT_EQ(s.Pixel(540 - 90, 1260), kBlack);

    // A 3x3 texture whose centre texel is blue, sliced with one-pixel borders:
    // the borders keep their size, the centre stretches.
    auto tex = Texture2D::Create(3, 3);
    tex->Fill(Color::red());
    tex->SetPixel(1, 1, Color::blue());
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    Image* panel = s.MakeImage("Panel", s.canvas->transform(), {0, -300}, {300, 300}, Color::white());
    panel->sprite = Sprite::Create(tex, {0.5f, 0.5f}, 100.0f, Vector4(1, 1, 1, 1));
    panel->type = Image::Type::Sliced;
    // One border pixel divided by 0.05 gives the 20 units.
    panel->pixelsPerUnitMultiplier = 0.05f;  // borders drawn 20 units thick
    s.h.RunFrames(1);
    EXPECT_EQ(s.Pixel(540 - 140, 660), kRed);   // left border
    // Plain stretching would make each texel 100 wide and leave this point red, so blue here
    // proves the slicing.
    EXPECT_EQ(s.Pixel(540 - 100, 660), kBlue);  // stretched centre
    EXPECT_EQ(s.Pixel(540 + 100, 660 + 100), kBlue);
    EXPECT_EQ(s.Pixel(540, 660 + 140), kRed);   // top border
}

TEST(UiPixels, TextDrawsInsideItsRectangleInItsColour) {
    PixelScene s;
    auto* rt = uitest::MakeRect("Label", s.canvas->transform(), {0, 0}, {600, 200});
    auto* text = rt->gameObject()->AddComponent<Text>([](Text& t) {
        // The tag overrides the text's own red for one word, so both colours must turn up in the
        // frame.
        t.text = "PLAY <color=#0000FF>NOW</color>";
        t.fontSize = 80;
        t.fontStyle = Text::FontStyle::Bold;
        t.alignment = TextAnchor::MiddleCenter;
        t.set_color(Color::red());
    });
    s.h.RunFrames(1);
    int w, h;
    auto px = s.rs().ReadFramePixels(0, 0, 1080, 1920, w, h);
    int red = 0, blue = 0, outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = px[static_cast<size_t>(y * w + x)];
            if (p == kBlack) continue;
            // The 600 by 200 rectangle around the centre, with the upper bounds excluded.
            bool inside = x >= 240 && x < 840 && y >= 860 && y < 1060;
            if (!inside) ++outside;
            // Smoothed glyph edges blend towards black, so only nearly full colour is counted.
            if ((p >> 24) > 200 && ((p >> 8) & 0xFF) < 60) ++red;
            if (((p >> 8) & 0xFF) > 200 && (p >> 24) < 60) ++blue;
        }
    // A single lit pixel beyond the rectangle fails the test, faint edge pixels included.
    EXPECT_EQ(outside, 0);
    EXPECT_GT(red, 500);
    EXPECT_GT(blue, 500);
    EXPECT_EQ(text->Layout().lines().size(), 1u);
    // The width from the finished layout and the one the component reports must agree, with the
    // colour tag present in the text.
    EXPECT_NEAR(text->Layout().preferredWidth(), text->preferredWidth(), 1.0f);
}
