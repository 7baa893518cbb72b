/*
 * Draws 2D primitives, textures and text through the overlay pass of a headless renderer and
 * compares single pixels of the finished frame. Drawing calls work only in the render phase, so a
 * test hands its drawing to Canvas as a callback, which runs within one frame, and reads pixels
 * afterwards. Coordinates start at the bottom left, and undrawn pixels read as opaque black. Most
 * checks demand exact colours, so probes lie well inside flat areas or right at an edge whose
 * position is known.
 */
#include <gtest/gtest.h>

#include "engine/render/Render.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// A harness that draws every frame headless, with one overlay pass.
struct Canvas {
    // The options are built by a lambda called on the spot, because rendering must be switched on
    // before the harness is constructed.
    engine::testing::Harness h{[] {
        engine::testing::Harness::Options o;
        o.render = true;
        return o;
    }()};
    RenderSystem& rs() { return h.engine().GetSystem<RenderSystem>(); }
    // Registers the callback, runs exactly one frame so that it is called in the render phase,
    // then removes it so later frames do not repeat it. The pixels of that frame stay readable.
    // Callbacks may capture locals by reference, since they are gone when this returns.
    void Draw(std::function<void()> f) {
        int id = rs().AddOverlay(0, std::move(f));
        h.RunFrames(1);
        rs().RemoveOverlay(id);
    }
    uint32_t Pixel(int x, int y) {
        int w, hh;
        auto p = rs().ReadFramePixels(x, y, 1, 1, w, hh);
        // An empty read returns a marker colour that no test expects, so a failed read cannot pass
        // for black.
        return p.empty() ? 0xDEADBEEF : p[0];
    }
};
}  // namespace

TEST(RenderGraphics2D, RectLandsAtBottomLeftOriginPixels) {
    Canvas c;
    c.Draw([] { Graphics2D::DrawRect(Rect(100, 200, 50, 60), Color(1, 0, 0, 1)); });
    EXPECT_EQ(c.Pixel(100, 200), 0xFF0000FFu);
    // The rectangle covers x 100 to 149 and y 200 to 259. Its far edges are exclusive, so 150 and
    // 260 are already background.
    EXPECT_EQ(c.Pixel(149, 259), 0xFF0000FFu);
    EXPECT_EQ(c.Pixel(150, 200), 0x000000FFu);
    EXPECT_EQ(c.Pixel(100, 260), 0x000000FFu);
    EXPECT_EQ(c.Pixel(99, 199), 0x000000FFu);
}

TEST(RenderGraphics2D, TextureRowsRunBottomUpAndTintMultiplies) {
    Canvas c;
    auto tex = Texture2D::Create(2, 2);
    tex->SetPixel(0, 0, Color(1, 0, 0, 1));   // bottom-left red
    tex->SetPixel(1, 0, Color(0, 1, 0, 1));   // bottom-right green
    tex->SetPixel(0, 1, Color(0, 0, 1, 1));   // top-left blue
    tex->SetPixel(1, 1, Color(1, 1, 1, 1));   // top-right white
    // Point filtering keeps each texel one flat block; blending between the four would spoil the
    // exact colours.
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    c.Draw([&] {
        // Two texels over 200 pixels make blocks of 100, so 50 and 150 are the block centres.
        Graphics2D::DrawTexture(*tex, Rect(0, 0, 200, 200), Rect(0, 0, 1, 1), Color::white());
        Graphics2D::DrawTexture(*tex, Rect(300, 0, 200, 200), Rect(0, 0, 1, 1), Color(1, 1, 1, 0.5f));
    });
    EXPECT_EQ(c.Pixel(50, 50), 0xFF0000FFu);
    EXPECT_EQ(c.Pixel(150, 50), 0x00FF00FFu);
    EXPECT_EQ(c.Pixel(50, 150), 0x0000FFFFu);
    EXPECT_EQ(c.Pixel(150, 150), 0xFFFFFFFFu);
    // x = 450 is 150 into the second copy, on its white top-right texel. Half of 255 is about 128.
    uint32_t half = c.Pixel(450, 150);  // half-transparent white over black
    EXPECT_NEAR(static_cast<int>(half >> 24), 128, 2);
}

TEST(RenderGraphics2D, ClipNestsAndLaterDrawsCover) {
    Canvas c;
    c.Draw([] {
        Graphics2D::DrawRect(Rect(0, 0, 400, 400), Color(0, 0, 1, 1));
        Graphics2D::PushClip(Rect(100, 100, 200, 200));
        Graphics2D::PushClip(Rect(150, 0, 400, 400));  // intersects to 150..300 x 100..300
        Graphics2D::DrawRect(Rect(0, 0, 400, 400), Color(1, 0, 0, 1));
        Graphics2D::PopClip();
        Graphics2D::PopClip();
    });
    // The four probes tell the clips apart: (160, 110) is inside both, (140, 110) only in the
    // outer, (160, 310) only in the inner, and (299, 299) is the last pixel of the overlap.
    EXPECT_EQ(c.Pixel(160, 110), 0xFF0000FFu);
    EXPECT_EQ(c.Pixel(140, 110), 0x0000FFFFu);
    EXPECT_EQ(c.Pixel(160, 310), 0x0000FFFFu);
    EXPECT_EQ(c.Pixel(299, 299), 0xFF0000FFu);
}

TEST(RenderGraphics2D, FilledDrawsOnlyTheFilledPart) {
    // One row of the fill table. Each row names a point that must be painted and one that must
    // stay background, so a fill from the wrong side fails on both.
    struct Case {
        FillMethod m;
        int origin;
        bool clockwise;
        float amount;
        Vector2 filled, empty;  // probe points in a 0..200 square
    };
    // Horizontal at 0.25 fills 50 of the 200 pixels: from origin 0 that reaches x = 20 but not 80,
    // from origin 1 it reaches 180 but not 120. Radial360 from origin 2 starts at the top, so a
    // clockwise quarter covers the upper right: (160, 160) is painted and (40, 160) is not.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, false, 0.25f, {20, 100}, {80, 100}},
        {FillMethod::Horizontal, 1, false, 0.25f, {180, 100}, {120, 100}},
        {FillMethod::Vertical, 0, false, 0.5f, {100, 60}, {100, 140}},
        {FillMethod::Vertical, 1, false, 0.5f, {100, 140}, {100, 60}},
        // From the bottom, clockwise: the left half first.
        {FillMethod::Radial360, 0, true, 0.5f, {40, 100}, {160, 100}},
        {FillMethod::Radial360, 0, false, 0.5f, {160, 100}, {40, 100}},
        {FillMethod::Radial360, 2, true, 0.25f, {160, 160}, {40, 160}},
        {FillMethod::Radial90, 0, true, 0.5f, {40, 160}, {160, 40}},
        {FillMethod::Radial180, 0, true, 0.5f, {40, 40}, {160, 40}},
    };
    for (const Case& k : cases) {
        // A new canvas for each row keeps the fill of one case out of the next.
        Canvas c;
        // A default sprite has no picture of its own, so the fill comes out in the plain tint
        // colour.
        Sprite white;
        c.Draw([&] { Graphics2D::DrawFilled(white, Rect(0, 0, 200, 200), k.m, k.amount, k.origin, k.clockwise, Color(0, 1, 0, 1)); });
        // Labels a failure with the method's number in the hundreds and the origin in the units.
        SCOPED_TRACE(static_cast<int>(k.m) * 100 + k.origin);
        EXPECT_EQ(c.Pixel(static_cast<int>(k.filled.x), static_cast<int>(k.filled.y)), 0x00FF00FFu);
        EXPECT_EQ(c.Pixel(static_cast<int>(k.empty.x), static_cast<int>(k.empty.y)), 0x000000FFu);
    }
}

TEST(RenderGraphics2D, SlicedKeepsCornersAndStretchesCentre) {
    Canvas c;
    // 3x3 texture: red corners, green edges, blue centre, one pixel each.
    auto tex = Texture2D::Create(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Only column 1 and row 1 are inner. Outer in both directions is a corner, in one an
            // edge, in none the centre.
            bool ex = x != 1, ey = y != 1;
            tex->SetPixel(x, y, ex && ey ? Color(1, 0, 0) : (ex || ey ? Color(0, 1, 0) : Color(0, 0, 1)));
        }
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 100, Vector4(1, 1, 1, 1));
    // The scale of 20 turns each one-texel border into 20 pixels, leaving x 20 to 280 and y 20 to
    // 180 for the centre. The probe at x = 25 is therefore just past the left border.
    c.Draw([&] { Graphics2D::DrawSliced(*sprite, Rect(0, 0, 300, 200), Color::white(), 20.0f); });
    EXPECT_EQ(c.Pixel(5, 5), 0xFF0000FFu);      // corner keeps its 20 px
    EXPECT_EQ(c.Pixel(295, 195), 0xFF0000FFu);
    EXPECT_EQ(c.Pixel(150, 5), 0x00FF00FFu);    // bottom edge
    EXPECT_EQ(c.Pixel(150, 100), 0x0000FFFFu);  // stretched centre
    EXPECT_EQ(c.Pixel(25, 100), 0x0000FFFFu);

    // Without its middle only the border is drawn; the frame shows through.
    Canvas open;
    // A second canvas is needed here, as the first one's frame already shows a filled centre.
    open.Draw([&] { Graphics2D::DrawSliced(*sprite, Rect(0, 0, 300, 200), Color::white(), 20.0f, false); });
    EXPECT_EQ(open.Pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(open.Pixel(150, 5), 0x00FF00FFu);
    EXPECT_EQ(open.Pixel(5, 100), 0x00FF00FFu);
    EXPECT_EQ(open.Pixel(150, 100), 0x000000FFu);
    EXPECT_EQ(open.Pixel(25, 100), 0x000000FFu);
}

// Borders that take the whole picture leave the centre no texels across: the
// border texels at the seam stretch over the centre and the border pieces
// beside it, so the frame shows no gap.
TEST(RenderGraphics2D, SlicedWithAnEmptyCentreStillDrawsItsBorders) {
    // 4x4 texture: left half red, right half green, the bottom row darker.
    auto tex = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // The darker bottom row reveals which texture row a stretched piece was taken from, as
            // the halves reveal the column.
            float k = y == 0 ? 0.5f : 1.0f;
            tex->SetPixel(x, y, x < 2 ? Color(k, 0, 0) : Color(0, k, 0));
        }
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    const uint32_t red = 0xFF0000FFu, green = 0x00FF00FFu, darkRed = 0x800000FFu, darkGreen = 0x008000FFu;
    struct Case {
        const char* name;
        Vector4 border;  // left, bottom, right, top
        uint32_t bottomMiddle, middle, left;
    };
    // The texture is 4 texels wide and high. Borders 2 + 2 use up all columns, so the middle shows
    // the right border's seam texel, green. Borders 1 + 3 use up all rows, so the middle height
    // shows the seam texel of the bottom border, the dark row, and the left side turns dark red.
    const Case cases[] = {
        {"no width", Vector4(2, 1, 2, 1), darkGreen, green, red},
        {"no height", Vector4(1, 1, 1, 3), darkGreen, darkGreen, darkRed},
        {"neither", Vector4(2, 1, 2, 3), darkGreen, darkGreen, darkRed},
    };
    for (const Case& k : cases) {
        Canvas c;
        auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 100, k.border);
        c.Draw([&] { Graphics2D::DrawSliced(*sprite, Rect(0, 0, 300, 200), Color::white(), 10.0f); });
        // The corners do not depend on the centre, so their colours are the same for each case.
        EXPECT_EQ(c.Pixel(2, 2), darkRed) << k.name;  // corner
        EXPECT_EQ(c.Pixel(297, 2), darkGreen) << k.name;
        EXPECT_EQ(c.Pixel(150, 2), k.bottomMiddle) << k.name;
        EXPECT_EQ(c.Pixel(150, 100), k.middle) << k.name;
        EXPECT_EQ(c.Pixel(2, 100), k.left) << k.name;
        EXPECT_EQ(c.Pixel(297, 197), green) << k.name;
    }
}

TEST(RenderGraphics2D, ScreenshotRoundTripsThroughPng) {
    Canvas c;
    c.Draw([] {
        // The background fills the whole 1080 by 1920 frame, which gives each decoded pixel a
        // known colour.
        Graphics2D::DrawRect(Rect(0, 0, 1080, 1920), Color::FromHex("#3A86FF"));
        Graphics2D::DrawRect(Rect(10, 20, 30, 40), Color::FromHex("#FF4D6D"));
    });
    auto png = c.rs().EncodeFrameToPNG();
    // Asserts, not expects: decoding and indexing below make sense only if there is data of the
    // right size.
    ASSERT_FALSE(png.empty());
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(PngCodec::Decode(png, px, w, h));
    ASSERT_EQ(w, 1080);
    ASSERT_EQ(h, 1920);
    // Row 25, column 15 lies in the small rectangle (x 10 to 39, y 20 to 59), so decoded rows run
    // bottom up like the frame.
    EXPECT_EQ(px[static_cast<size_t>(25) * w + 15], Color::FromHex("#FF4D6D").ToRGBA32());
    EXPECT_EQ(px[static_cast<size_t>(1900) * w + 1000], Color::FromHex("#3A86FF").ToRGBA32());
    // The file stores the top row first: the rectangle near the bottom shows near the file's end.
    auto path = c.h.dataDir() / "shot.png";
    EXPECT_TRUE(c.rs().SaveScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(RenderGraphics2D, ReadPixelsCopiesTheFrameIntoATexture) {
    Canvas c;
    auto tex = Texture2D::Create(4, 4);
    int id = c.rs().AddOverlay(0, [] { Graphics2D::DrawRect(Rect(500, 500, 2, 2), Color(1, 1, 0, 1)); });
    c.h.RunFrames(1);
    // Reading starts one pixel below and left of the square at 500, so its 2 x 2 pixels land on
    // texels 1 and 2, with background around them.
    tex->ReadPixels(Rect(499, 499, 4, 4), 0, 0);
    c.rs().RemoveOverlay(id);
    EXPECT_EQ(tex->GetPixel32(0, 0), 0x000000FFu);
    EXPECT_EQ(tex->GetPixel32(1, 1), 0xFFFF00FFu);
    EXPECT_EQ(tex->GetPixel32(2, 2), 0xFFFF00FFu);
    EXPECT_EQ(tex->GetPixel32(3, 3), 0x000000FFu);
}

TEST(RenderGraphics2D, DrawingOutsideTheRenderPhaseIsIgnored) {
    // No harness exists here, so there is no render phase and each call must return without
    // effect.
    EXPECT_FALSE(Graphics2D::IsActive());
    Graphics2D::DrawRect(Rect(0, 0, 10, 10), Color::white());  // no crash, nothing happens
    Graphics2D::PushClip(Rect(0, 0, 1, 1));
    Graphics2D::PopClip();
}

TEST(RenderFont, MeasuresAndRendersWhiteText) {
    Font* f = Font::Get("DejaVuSans-Bold", 56);
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->Ascent(), 30);
    // The descent is measured from the baseline downwards and so is negative; ascent minus descent
    // is the full glyph height, which a line must at least hold.
    EXPECT_LT(f->Descent(), 0);
    EXPECT_GE(f->LineHeight(), f->Ascent() - f->Descent());
    int w = f->MeasureWidth("PLAY");
    EXPECT_GT(w, 100);
    EXPECT_GT(f->MeasureWidth("PLAY AGAIN"), w);
    auto t = f->RenderText("PLAY");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), w);
    EXPECT_EQ(t, f->RenderText("PLAY"));  // cached
    bool anyInk = false;
    for (uint32_t p : t->GetPixels32()) {
        // Even clear pixels have to be white, so that a tint multiplied in gives the exact text
        // colour.
        EXPECT_EQ(p & 0xFFFFFF00u, 0xFFFFFF00u);  // colour always white; coverage in alpha
        anyInk |= (p & 0xFF) == 0xFF;
    }
    EXPECT_TRUE(anyInk);
    // An unknown family yields the same font object as DejaVuSans, not null.
    EXPECT_EQ(Font::Get("NoSuchFamily", 20), Font::Get("DejaVuSans", 20));
    // Empty text still gives a usable texture, one pixel wide.
    EXPECT_EQ(f->RenderText("")->width(), 1);
}

TEST(RenderGraphics2D, GeometryWithATurnedTextureShowsItTurned) {
    Canvas c;
    // Quarters: red bottom-left, green bottom-right, blue top-left, white top-right.
    auto tex = Texture2D::Create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tex->SetPixel(x, y, y < 8 ? (x < 8 ? Color(1, 0, 0) : Color(0, 1, 0)) : (x < 8 ? Color(0, 0, 1) : Color(1, 1, 1)));
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    // The texture mirrored along the rectangle's diagonal (u up, v right).
    Color w = Color::white();
    // Each vertex is a position, a colour and a texture coordinate. Screen up follows u and screen
    // right follows v, so pixel (50, 150) samples (0.75, 0.25), the green quarter, and (150, 50)
    // samples the blue one.
    std::vector<Vertex2D> v = {{{0, 0}, w, {0, 0}}, {{0, 200}, w, {1, 0}}, {{200, 200}, w, {1, 1}}, {{200, 0}, w, {0, 1}}};
    // The two triangles share the edge between vertices 1 and 3 and together cover the rectangle.
    c.Draw([&] { Graphics2D::DrawGeometry(tex.get(), v, {1, 2, 3, 3, 0, 1}); });
    EXPECT_EQ(c.Pixel(50, 50), 0xFF0000FFu);
    EXPECT_EQ(c.Pixel(50, 150), 0x00FF00FFu);
    EXPECT_EQ(c.Pixel(150, 50), 0x0000FFFFu);
    EXPECT_EQ(c.Pixel(150, 150), 0xFFFFFFFFu);
}
