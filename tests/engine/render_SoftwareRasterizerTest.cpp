/*
 * Checks a software rasteriser in two ways: whole frames drawn through the engine are compared
 * with the same frames drawn by SDL, and small buffers filled by the rasteriser directly are
 * compared with computed pixels. In the frame tests an overlay callback issues the Graphics2D
 * calls, a switch on RenderSystem picks the renderer, and the finished frame is read back as a
 * flat pixel array. In the direct tests a target must be set before anything is drawn, and the
 * vector behind it must outlive the drawing. Pictures and random values come from fixed formulas
 * and seeds, so a failing pixel turns up again in the next run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Render.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// Owns a running engine with rendering switched on. One Frame serves a whole test, so renderer
// state carries over from one case to the next and from one Render call to another.
struct Frame {
    engine::testing::Harness h{[] {
        engine::testing::Harness::Options o;
        o.render = true;
        return o;
    }()};
    RenderSystem& rs() { return h.engine().GetSystem<RenderSystem>(); }
    // Draws f over a mid-grey frame and returns the whole frame (RGBA, bottom row
    // first). Three frames: copies that repeat are kept from the second on.
    std::vector<uint32_t> Render(const std::function<void()>& f, bool own) {
        // False gives the reference picture from SDL, true the picture under test. The setting
        // stays until the next call, so each Render sets it anew.
        rs().set_ownRasterizer(own);
        // The callback holds f by reference and runs only inside RunFrames, so the overlay has to
        // be removed before this method returns. The grey fill comes first because blending needs
        // a known background that is neither black nor white.
        int id = rs().AddOverlay(0, [&] {
            Graphics2D::DrawRect(Rect(0, 0, 1080, 1920), Color(0.4f, 0.45f, 0.5f, 1));
            f();
        });
        h.RunFrames(3);
        rs().RemoveOverlay(id);
        int w = 0, hh = 0;
        return rs().ReadFramePixels(0, 0, 1080, 1920, w, hh);
    }
};

// Channel 0 is the lowest byte and channel 3 the highest: for 0x80FF0000, i = 2 gives 255 and i =
// 3 gives 128. The result is signed so that callers can subtract two channels and take the
// absolute value.
int Channel(uint32_t p, int i) { return static_cast<int>((p >> (8 * i)) & 0xFF); }

// A picture with every kind of pixel: opaque, see-through, clear, in varied colours.
std::shared_ptr<Texture2D> Picture(int w, int h, FilterMode filter) {
    auto t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each fifth diagonal is clear; of the other pixels some are opaque and the rest get
            // 40 to 239, so see-through never slips into either extreme. At (0, 0) the sum is 0,
            // so alpha is 0; at (4, 0) 28 % 4 is 0, so alpha is 255; at (1, 0) alpha is 40 + 37 =
            // 77.
            uint32_t a = (x + y) % 5 == 0 ? 0 : ((x * 7 + y * 3) % 4 == 0 ? 255 : static_cast<uint32_t>(40 + (x * 37 + y * 11) % 200));
            // Alpha sits in the lowest byte here, while the texels handed straight to the
            // rasteriser further down carry it in the highest. Clear pixels keep their colour, so
            // a renderer that let it leak through would show up.
            uint32_t rgba = (static_cast<uint32_t>((x * 53) % 256) << 24) | (static_cast<uint32_t>((y * 29) % 256) << 16) |
                            (static_cast<uint32_t>((x * y * 13) % 256) << 8) | a;
            t->SetPixel32(x, y, rgba);
        }
    t->set_filterMode(filter);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
    auto t = Texture2D::Create(w, h);
    t->Fill(c);
    t->Apply();
    return t;
}
}  // namespace

// The rasteriser draws what SDL's software renderer draws: the same pixels but
// for a few bilinear samples a level or two apart.
TEST(RenderSoftwareRasterizer, MatchesTheSdlRenderer) {
    // Odd sizes such as 37 by 23 leave a remainder in each row for code that works on blocks of
    // pixels, and they scale to the target sizes by uneven ratios.
    auto pic = Picture(37, 23, FilterMode::Point);
    auto big = Picture(96, 64, FilterMode::Point);
    auto smooth = Picture(37, 23, FilterMode::Bilinear);
    auto opaque = Solid(8, 8, Color(0.9f, 0.3f, 0.1f, 1));
    auto tiny = Picture(2, 3, FilterMode::Bilinear);
    auto panel = SpriteFactory::RoundedRectangle(64, 64, 16, Color::white());
    auto emoji = SpriteFactory::Emoji("\xF0\x9F\x90\x94", 72);
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"opaque fill", [] { Graphics2D::DrawRect(Rect(10, 20, 300, 200), Color(0.2f, 0.7f, 0.3f, 1)); }},
        {"see-through fill", [] { Graphics2D::DrawRect(Rect(10.4f, 20.6f, 300, 200), Color(0.9f, 0.2f, 0.6f, 0.37f)); }},
        {"unscaled", [&] { Graphics2D::DrawTexture(*pic, Rect(100, 100, 37, 23), Rect(0, 0, 1, 1), Color::white()); }},
        {"unscaled tinted",
         [&] { Graphics2D::DrawTexture(*pic, Rect(100, 100, 37, 23), Rect(0, 0, 1, 1), Color(0.8f, 0.5f, 1, 0.6f)); }},
        {"big unscaled tinted",
         [&] { Graphics2D::DrawTexture(*big, Rect(100, 100, 96, 64), Rect(0, 0, 1, 1), Color(0.8f, 0.5f, 1, 0.6f)); }},
        {"big unscaled opaque tint",
         [&] { Graphics2D::DrawTexture(*big, Rect(100, 100, 96, 64), Rect(0, 0, 1, 1), Color(0.3f, 0.9f, 0.6f, 1)); }},
        {"stretched, two tints",
         [&] {
             // The same picture is drawn twice at one size with different tints in one frame. A
             // kept copy that was looked up without regard to its tint would put the first colours
             // into the second place.
             Graphics2D::DrawTexture(*pic, Rect(50, 60, 301, 157), Rect(0, 0, 1, 1), Color(1, 1, 1, 0.7f));
             Graphics2D::DrawTexture(*pic, Rect(450, 60, 301, 157), Rect(0, 0, 1, 1), Color(0.2f, 0.4f, 1, 1));
         }},
        {"nearest stretched",
         [&] { Graphics2D::DrawTexture(*pic, Rect(50, 60, 301, 157), Rect(0, 0, 1, 1), Color::white()); }},
        {"nearest shrunk tinted",
         [&] { Graphics2D::DrawTexture(*pic, Rect(50, 60, 19, 11), Rect(0, 0, 1, 1), Color(1, 0.3f, 0.6f, 0.9f)); }},
        {"bilinear stretched",
         [&] { Graphics2D::DrawTexture(*smooth, Rect(50, 60, 301, 157), Rect(0, 0, 1, 1), Color::white()); }},
        {"bilinear tinted sub-rectangle",
         [&] { Graphics2D::DrawTexture(*smooth, Rect(50, 60, 200, 90), Rect(0.25f, 0.1f, 0.5f, 0.7f), Color(0.5f, 1, 1, 0.7f)); }},
        {"tiny picture", [&] { Graphics2D::DrawTexture(*tiny, Rect(30, 30, 64, 96), Rect(0, 0, 1, 1), Color::white()); }},
        {"opaque copy", [&] { Graphics2D::DrawTexture(*opaque, Rect(30, 30, 8, 8), Rect(0, 0, 1, 1), Color::white()); }},
        {"opaque stretched tinted",
         [&] { Graphics2D::DrawTexture(*opaque, Rect(30, 30, 80, 50), Rect(0, 0, 1, 1), Color(0.5f, 0.5f, 1, 1)); }},
        {"mirrored", [&] { Graphics2D::DrawTexture(*pic, Rect(100, 100, 74, 46), Rect(1, 1, -1, -1), Color::white()); }},
        {"sliced", [&] { Graphics2D::DrawSliced(*panel, Rect(100, 300, 90, 70), Color(0.2f, 0.5f, 0.9f, 0.8f)); }},
        {"emoji", [&] { Graphics2D::DrawSprite(*emoji, Rect(200, 200, 72, 72), Color::white()); }},
        {"emoji scaled", [&] { Graphics2D::DrawSprite(*emoji, Rect(200, 200, 136, 128), Color::white()); }},
        {"clipped",
         [&] {
             // The clip spans x 120 to 180 and y 110 to 140, so of the 37 by 23 picture at (100,
             // 100) only 17 by 13 pixels remain. The yellow fill then reaches past the clip on all
             // sides.
             Graphics2D::PushClip(Rect(120, 110, 60, 30));
             Graphics2D::DrawTexture(*pic, Rect(100, 100, 37, 23), Rect(0, 0, 1, 1), Color::white());
             Graphics2D::DrawRect(Rect(0, 0, 500, 500), Color(1, 1, 0, 0.5f));
             Graphics2D::PopClip();
         }},
        {"under a transform, between pixels",
         [&] {
             // Quads that land between pixels are placed as SDL places them (corner and size truncated).
             glm::mat3 m(1.0f);
             // Scales sit on the diagonal and the shift in the third column, as glm stores
             // matrices by column. The first picture's corner goes from (100.2, 100.7) to about
             // (147.57, 91.18), and its size from 37 by 23 to about 50.69 by 19.09.
             m[0][0] = 1.37f;
             m[1][1] = 0.83f;
             m[2][0] = 10.3f;
             m[2][1] = 7.6f;
             Graphics2D::PushMatrix(m);
             Graphics2D::DrawTexture(*pic, Rect(100.2f, 100.7f, 37, 23), Rect(0, 0, 1, 1), Color(1, 1, 1, 0.8f));
             Graphics2D::DrawTexture(*smooth, Rect(300.6f, 100.1f, 51.3f, 33.4f), Rect(0, 0, 1, 1), Color::white());
             Graphics2D::DrawSliced(*panel, Rect(100.4f, 300.3f, 90.5f, 70.2f), Color(0.2f, 0.5f, 0.9f, 0.8f));
             // Scaled by 0.83 the height of 0.6 becomes about 0.5 pixels, and the next rectangle
             // is about 0.55 pixels wide. With such slivers both renderers must agree on whether a
             // row or column is drawn at all.
             Graphics2D::DrawRect(Rect(20.1f, 20.5f, 300.4f, 0.6f), Color(0.9f, 0.2f, 0.6f, 0.7f));
             Graphics2D::DrawRect(Rect(-3.3f, 500.5f, 0.4f, 60.4f), Color(0.1f, 0.9f, 0.6f, 1));
             Graphics2D::PopMatrix();
         }},
        {"off the frame edge",
         [&] { Graphics2D::DrawTexture(*pic, Rect(1060, 1900, 37, 23), Rect(0, 0, 1, 1), Color(1, 1, 1, 0.5f)); }},
    };
    Frame f;
    for (const Case& c : cases) {
        auto sdl = f.Render(c.draw, false);
        auto own = f.Render(c.draw, true);
        // The loop below indexes both frames by the size of the first, so a mismatch has to end
        // the test here.
        ASSERT_EQ(sdl.size(), own.size());
        int worst = 0;
        size_t at = 0, differing = 0;
        for (size_t i = 0; i < sdl.size(); ++i) {
            // Equal pixels are skipped as whole words, which keeps the channel loop to the few
            // that differ out of about two million.
            if (sdl[i] == own[i]) continue;
            ++differing;
            for (int k = 0; k < 4; ++k) {
                int d = std::abs(Channel(sdl[i], k) - Channel(own[i], k));
                // Only a strictly larger difference moves the position, so the report names the
                // first pixel with the worst value. If nothing differs it stays at 0, a valid
                // index for the message.
                if (d > worst) {
                    worst = d;
                    at = i;
                }
            }
        }
        // Two limits work together: no channel may be off by more than 2 levels, and no more than
        // 200 pixels may differ at all. The first alone would let a slight shift over a whole
        // picture pass, the second alone a few badly wrong pixels.
        EXPECT_LE(worst, 2) << c.name << ": " << differing << " pixels differ; worst at (" << at % 1080 << ", "
                            << at / 1080 << ") sdl " << std::hex << sdl[at] << " own " << own[at];
        EXPECT_LE(differing, 200u) << c.name;
    }
}

// Neighbouring quads with fractional shared edges (tiles, 9-slice pieces) cover
// each pixel once: no gaps, no seams blended twice.
TEST(RenderSoftwareRasterizer, NeighbouringQuadsBlendEveryPixelOnce) {
    auto white = Solid(4, 4, Color::white());
    // A border of 1 on a 4 by 4 texture leaves a 2 by 2 middle. As all texels are white, the nine
    // pieces have the same colour and only a gap or an overlap can make a difference.
    auto panel = Sprite::Create(white, {0.5f, 0.5f}, 100, Vector4(1, 1, 1, 1));
    struct Case {
        const char* name;
        Rect area;  // what the draws cover together
        std::function<void()> draw;
    };
    const Color half(1, 1, 1, 0.5f);
    // The expected areas match edges rounded to the nearest pixel. For the two rectangles 10.3,
    // 20.7 and 31.2 become 10, 21 and 31, so 11 and 10 columns make up the width of 21. The sliced
    // panel runs from 70.4 to 117.1, thus 70 to 117, which is 47 columns.
    const Case cases[] = {
        {"rects side by side", Rect(10, 10, 21, 20),
         [&] {
             // The second rectangle starts at 20.7, just where the first ends. If each were
             // rounded outwards on its own, column 20 would be blended twice.
             Graphics2D::DrawRect(Rect(10.3f, 10, 10.4f, 20), half);
             Graphics2D::DrawRect(Rect(20.7f, 10, 10.5f, 20), half);
         }},
        {"textures stacked", Rect(40, 10, 20, 21),
         [&] {
             Graphics2D::DrawTexture(*white, Rect(40, 10.4f, 20, 10.3f), Rect(0, 0, 1, 1), half);
             Graphics2D::DrawTexture(*white, Rect(40, 20.7f, 20, 10.4f), Rect(0, 0, 1, 1), half);
         }},
        {"sliced at fractions", Rect(70, 10, 47, 35),
         [&] { Graphics2D::DrawSliced(*panel, Rect(70.4f, 10.2f, 46.7f, 34.9f), half, 7.3f); }},
    };
    Frame f;
    for (const Case& c : cases) {
        auto px = f.Render(c.draw, true);
        // Pixel (0, 0) lies outside each of the areas, so it shows the plain grey.
        const uint32_t background = px[0];
        // The area's first corner belongs to a single quad, so it serves as the sample of one
        // blend. Half-transparent white takes a grey of 0.4 to 0.7 once and to 0.85 twice, so a
        // doubled seam stands out clearly.
        const uint32_t once = px[static_cast<size_t>(c.area.y) * 1080 + static_cast<size_t>(c.area.x)];
        // Without this check a draw that did nothing would pass, as both samples would be the
        // background.
        EXPECT_NE(once, background) << c.name;
        // The scan goes two pixels beyond the area on each side, so spilling over the outer edge
        // is caught as well as gaps inside.
        for (int y = static_cast<int>(c.area.y) - 2; y < static_cast<int>(c.area.yMax()) + 2; ++y)
            for (int x = static_cast<int>(c.area.x) - 2; x < static_cast<int>(c.area.xMax()) + 2; ++x) {
                // Membership is tested at the pixel's centre, half a pixel in from its corner, so
                // the area's whole-number edges never fall on a tested point.
                bool inside = c.area.Contains(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                ASSERT_EQ(px[static_cast<size_t>(y) * 1080 + static_cast<size_t>(x)], inside ? once : background)
                    << c.name << " at " << x << ", " << y;
            }
    }
}

namespace {
// A small ARGB target filled with one colour.
struct Target {
    static constexpr int kW = 16, kH = 12;
    // The rasteriser writes straight into this vector, so it must keep its size and place while r
    // is in use. It is declared before r and filled before the constructor body passes on its
    // address.
    std::vector<uint32_t> px = std::vector<uint32_t>(kW * kH, 0xFF102030u);
    SoftwareRasterizer r;
    Target() { r.SetTarget(px.data(), kW, kW, kH); }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * kW + x]; }
};
}  // namespace

// Nothing outside the clip (or the target) changes, whatever is drawn.
TEST(RenderSoftwareRasterizer, ClipKeepsEveryPixelOutsideIt) {
    std::vector<uint32_t> texels(8 * 8, 0x80FF0000u);
    PixelImage img{texels.data(), 8, 8};
    // Boxes give left, top, right and bottom, the last two exclusive. Each of the four draws
    // reaches past the clip on all sides, and between them they use plain and blended fills, a
    // bilinear copy and a mirrored one, since each may clip in its own way.
    const std::function<void(SoftwareRasterizer&)> draws[] = {
        [](SoftwareRasterizer& r) { r.FillRect({-5, -5, 40, 40}, {255, 0, 0, 255}, false); },
        [](SoftwareRasterizer& r) { r.FillRect({-5, -5, 40, 40}, {255, 0, 0, 100}, true); },
        [&](SoftwareRasterizer& r) { r.CopyRect(img, {0, 0, 8, 8}, {-3, -2, 30, 20}, false, false, true, {255, 255, 255, 255}, true); },
        [&](SoftwareRasterizer& r) { r.CopyRect(img, {0, 0, 8, 8}, {2, 1, 10, 9}, true, false, false, {255, 0, 255, 200}, true); },
    };
    for (const auto& draw : draws) {
        Target t;
        t.r.SetClip({3, 2, 9, 7});
        draw(t.r);
        for (int y = 0; y < Target::kH; ++y)
            for (int x = 0; x < Target::kW; ++x) {
                bool inside = x >= 3 && x < 9 && y >= 2 && y < 7;
                if (!inside) {
                    EXPECT_EQ(t.at(x, y), 0xFF102030u) << x << ", " << y;
                }
            }
        // Pixel (5, 4) is well inside the clip. Its change proves that something was drawn, so a
        // clip that rejected everything cannot pass.
        EXPECT_NE(t.at(5, 4), 0xFF102030u);
    }
}

// Opaque fills of every row length up to a few blocks of pixels cover exactly
// their columns, in rectangles and in triangle rows.
TEST(RenderSoftwareRasterizer, FillsCoverExactlyTheirColumns) {
    // Starts 0 to 2 with lengths 0 to 13 reach column 15 at most, so the target's edge never cuts
    // a row short. Length 0 must leave the target untouched.
    for (int x0 = 0; x0 < 3; ++x0)
        for (int n = 0; n <= Target::kW - 3; ++n) {
            Target t;
            t.r.FillRect({x0, 1, x0 + n, 3}, {255, 0, 0, 255}, false);
            // A triangle whose row 6 spans exactly the columns [x0, x0 + n).
            const SoftwareRasterizer::Corner c[3] = {{static_cast<float>(x0), 6.0f, 0, 0},
                                                     {static_cast<float>(x0 + 2 * n), 7.0f, 0, 0},
                                                     {static_cast<float>(x0), 7.0f, 0, 0}};
            // The slanted edge runs from (x0, 6) to (x0 + 2n, 7), so halfway down, at y 6.5, it
            // stands at x0 + n. With x0 = 1 and n = 4 the row spans 1 to 5, which is columns 1 to
            // 4. That end lies between two pixel centres, so no tie has to be settled.
            t.r.FillTriangle(c, {0, 255, 0, 255}, true);
            for (int x = 0; x < Target::kW; ++x) {
                const bool in = x >= x0 && x < x0 + n;
                // The fill covers rows 1 and 2. Row 2 is compared in full, and rows 0 and 3 show
                // that it neither starts early nor runs one row over.
                EXPECT_EQ(t.at(x, 0), 0xFF102030u);
                EXPECT_EQ(t.at(x, 2), in ? 0xFFFF0000u : 0xFF102030u) << "fill " << x0 << "+" << n << " at " << x;
                EXPECT_EQ(t.at(x, 3), 0xFF102030u);
            }
            // Its only row of pixel centres (y 6.5) ends where x reaches x0 + n.
            for (int x = 0; x < Target::kW; ++x) {
                const bool in = x >= x0 && x < x0 + n;
                EXPECT_EQ(t.at(x, 6), in ? 0xFF00FF00u : 0xFF102030u) << "triangle " << x0 << "+" << n << " at " << x;
            }
        }
}

// Colours over backgrounds at many alphas land near the exact blend: fills and
// tinted copies within two levels (SDL's truncating divisions by 255), untinted
// copies within three (SDL's blit divides by 256 there, and the frame keeps that).
TEST(RenderSoftwareRasterizer, BlendingStaysNearTheExactBlend) {
    // One row of 256 pixels holds each background level once in the red channel, so a single draw
    // tests a pair of alpha and colour against all of them.
    std::vector<uint32_t> dst(256), src(256);
    double worstFill = 0, worstCopy = 0, worstTinted = 0;
    // Both steps divide 255, so the loops include 0 and 255, the values where blending code tends
    // to take shortcuts.
    for (int a = 0; a < 256; a += 3)
        for (int c = 0; c < 256; c += 5) {
            for (int d = 0; d < 256; ++d) {
                dst[static_cast<size_t>(d)] = 0xFF000000u | static_cast<uint32_t>(d) << 16;
                src[static_cast<size_t>(d)] = static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(c) << 16;
            }
            auto worst = [&](const std::vector<uint32_t>& out, double alpha) {
                double w = 0;
                for (int d = 0; d < 256; ++d) {
                    // The exact value is kept as a fraction, so the error includes what truncation
                    // costs. For c = 255, d = 0 and a = 128 it is 128, while dividing by 256 gives
                    // 127, an error of one level.
                    double exact = c * alpha + d * (1.0 - alpha);
                    w = std::max(w, std::fabs(static_cast<double>((out[static_cast<size_t>(d)] >> 16) & 0xFF) - exact));
                }
                return w;
            };
            // A new rasteriser for each pair starts without state from the last one, whose texels
            // sat at the same address with other values.
            SoftwareRasterizer r;
            std::vector<uint32_t> out = dst;
            r.SetTarget(out.data(), 256, 256, 1);
            r.FillRect({0, 0, 256, 1}, {static_cast<uint8_t>(c), 0, 0, static_cast<uint8_t>(a)}, true);
            worstFill = std::max(worstFill, worst(out, a / 255.0));
            PixelImage img{src.data(), 256, 1};
            // The background has to be restored, or the copy would blend over the fill's result.
            // The vectors have the same size, so the assignment reuses the storage that SetTarget
            // was given; a larger source would move it.
            out = dst;
            r.CopyRect(img, {0, 0, 256, 1}, {0, 0, 256, 1}, false, false, false, {255, 255, 255, 255}, true);
            worstCopy = std::max(worstCopy, worst(out, a / 255.0));
            out = dst;
            r.CopyRect(img, {0, 0, 256, 1}, {0, 0, 256, 1}, false, false, false, {255, 255, 255, 128}, true);
            // The tint's alpha is multiplied in first, with a whole-number division: 255 becomes
            // 128 and 3 becomes 384 / 255 = 1. Measuring against this reduced alpha leaves only
            // the error of the blend itself.
            worstTinted = std::max(worstTinted, worst(out, (a * 128 / 255) / 255.0));
        }
    EXPECT_LT(worstFill, 2.0);
    EXPECT_LT(worstCopy, 3.0);
    EXPECT_LT(worstTinted, 2.0);
}

// Texel rectangles map onto the destination picked by pixel centres, mirrored on
// request, and the tint multiplies each channel.
TEST(RenderSoftwareRasterizer, MapsTexelsAndTintsThem) {
    std::vector<uint32_t> texels(4 * 4);
    // Red is 16 times the texel's index, so each texel can be told from the others, and blue is
    // the same throughout to show a channel the tint leaves alone.
    for (int i = 0; i < 16; ++i) texels[static_cast<size_t>(i)] = 0xFF000000u | static_cast<uint32_t>(i * 16) << 16 | 0xC8u;
    PixelImage img{texels.data(), 4, 4};
    Target t;
    // Texels (1..2, 1..2) doubled onto (4..7, 2..5).
    t.r.CopyRect(img, {1, 1, 3, 3}, {4, 2, 8, 6}, false, false, false, {255, 255, 255, 255}, false);
    // Each texel fills a 2 by 2 block, which the whole-number halving of x and y undoes. At x = 3,
    // y = 0 the index is 1 * 4 + 1 + 1 = 6, a red of 96.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(t.at(4 + x, 2 + y), texels[static_cast<size_t>((1 + y / 2) * 4 + 1 + x / 2)]) << x << ", " << y;
    // These two pixels touch the block on its left and right, and hold the background because the
    // right edge of a box is exclusive.
    EXPECT_EQ(t.at(3, 2), 0xFF102030u);
    EXPECT_EQ(t.at(8, 5), 0xFF102030u);
    // Mirrored across, tinted: red halved (truncating), blue kept.
    t.r.CopyRect(img, {0, 0, 4, 1}, {0, 8, 4, 9}, true, false, false, {128, 255, 255, 255}, false);
    // Mirroring makes column 0 read texel 3, whose red of 48 becomes 48 * 128 / 255 = 24 after
    // truncation. Row 8 was not touched by the first copy.
    for (int x = 0; x < 4; ++x) {
        uint32_t texel = texels[static_cast<size_t>(3 - x)];
        EXPECT_EQ((t.at(x, 8) >> 16) & 0xFF, ((texel >> 16) & 0xFF) * 128 / 255);
        EXPECT_EQ(t.at(x, 8) & 0xFF, 0xC8u);
    }
}

namespace {
// A camera clearing the frame to its colour, the scene drawn by overlays (and
// by a second camera or a texture camera where a case adds one).
struct ClearedFrame {
    engine::testing::Harness h{[] {
        engine::testing::Harness::Options o;
        o.render = true;
        return o;
    }()};
    Camera* cam;
    // The harness is a member declared first, so the engine is already running when this body
    // creates the camera object.
    ClearedFrame() {
        auto* go = GameObject::Create("Main Camera");
        go->transform()->set_position({0, 0, -10});
        cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 9.6f;
        cam->backgroundColor = Color(0.2f, 0.6f, 0.3f, 1);
    }
    RenderSystem& rs() { return h.engine().GetSystem<RenderSystem>(); }
    // A frame of leftovers (what a lost clear would show), then the drawn frame.
    std::vector<uint32_t> Render(const std::function<void()>& f, bool own) {
        rs().set_ownRasterizer(own);
        // The main camera is off so that its clear cannot hide the magenta fill. Should the next
        // frame lose its clear, magenta shows where the green background belongs.
        cam->set_enabled(false);
        int dirt = rs().AddOverlay(0, [] { Graphics2D::DrawRect(Rect(0, 0, 1080, 1920), Color(1, 0, 1, 1)); });
        h.RunFrames(1);
        rs().RemoveOverlay(dirt);
        cam->set_enabled(true);
        int id = rs().AddOverlay(0, f);
        // One frame only, unlike Frame's three: the leftovers have to come directly before the
        // frame that is read, and a further frame would start from an already correct picture.
        h.RunFrames(1);
        rs().RemoveOverlay(id);
        int w = 0, hh = 0;
        return rs().ReadFramePixels(0, 0, 1080, 1920, w, hh);
    }
};

// An opaque picture of the frame's size, no two neighbours alike.
std::shared_ptr<Texture2D> Backdrop() {
    auto t = Texture2D::Create(1080, 1920);
    std::vector<uint32_t> px(static_cast<size_t>(1080) * 1920);
    // The factors 7 and 5 are odd, so the first channel repeats only after 256 columns and the
    // second after 256 rows. A copy shifted by one pixel therefore differs almost everywhere.
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x)
            px[static_cast<size_t>(y) * 1080 + x] = (static_cast<uint32_t>(x * 7 % 256) << 24) |
                                                    (static_cast<uint32_t>(y * 5 % 256) << 16) |
                                                    (static_cast<uint32_t>((x + y) % 256) << 8) | 0xFFu;
    t->SetPixels32(px);
    t->Apply();
    return t;
}
}  // namespace

// The camera's clear is put off until something needs the frame and left out
// when an opaque draw covers it all; whatever comes first (a cover, a see-through
// or clipped or partial cover, a draw SDL makes, another camera, reading the
// frame), the frame is the one SDL's renderer draws.
TEST(RenderSoftwareRasterizer, CameraClearsWhateverComesFirst) {
    auto backdrop = Backdrop();
    auto pic = Picture(37, 23, FilterMode::Point);
    ClearedFrame f;
    const Rect all(0, 0, 1080, 1920), uv(0, 0, 1, 1);
    struct Case {
        const char* name;
        // setUp and tearDown may be empty and are tested before they are called; draw goes to the
        // overlay as it is and must be set.
        std::function<void()> setUp, draw, tearDown;
        size_t edgePixels = 0;  // triangle edges SDL's rasteriser places otherwise
    };
    Camera* second = nullptr;
    std::shared_ptr<RenderTexture> rt;
    // A null target makes the camera draw into the frame, a texture sends it there instead. The
    // new camera stays in the scene, so a case that calls this needs dropCamera as its tearDown,
    // or the later cases would be drawn with two cameras.
    auto addCamera = [&](Rect viewport, std::shared_ptr<RenderTexture> target) {
        auto* go = GameObject::Create("Second Camera");
        go->transform()->set_position({0, 0, -10});
        second = go->AddComponent<Camera>();
        second->orthographic = true;
        second->orthographicSize = 9.6f;
        second->depth = 1;
        second->rect = viewport;
        second->targetTexture = std::move(target);
        second->backgroundColor = Color(0.9f, 0.8f, 0.1f, 1);
    };
    auto dropCamera = [&] {
        // The object goes at once, and the pointer is cleared because nothing may use the
        // destroyed camera.
        DestroyImmediate(second->gameObject());
        second = nullptr;
    };
    const Case cases[] = {
        {"nothing drawn", {}, [] {}, {}},
        {"opaque cover", {}, [&] {
             // The opaque backdrop hides the clear completely, and the picture with see-through
             // pixels then blends over it. Its result is right only if the backdrop was really
             // there by then.
             Graphics2D::DrawTexture(*backdrop, all, uv, Color::white());
             Graphics2D::DrawTexture(*pic, Rect(100, 100, 37, 23), uv, Color::white());
         }, {}},
        {"see-through cover", {}, [&] { Graphics2D::DrawTexture(*backdrop, all, uv, Color(1, 1, 1, 0.5f)); }, {}},
        {"see-through fill over all", {}, [&] { Graphics2D::DrawRect(all, Color(0.1f, 0.2f, 0.9f, 0.4f)); }, {}},
        {"opaque fill over all", {}, [&] { Graphics2D::DrawRect(all, Color(0.1f, 0.2f, 0.9f, 1)); }, {}},
        {"cover short of an edge", {}, [&] { Graphics2D::DrawTexture(*backdrop, Rect(0, 0, 1080, 1919), uv, Color::white()); }, {}},
        {"clipped cover", {}, [&] {
             // The backdrop is as large as the frame, but the clip lets through only 300 by 400
             // pixels. Judging the cover by its rectangle alone would leave out a clear that shows
             // everywhere else.
             Graphics2D::PushClip(Rect(100, 200, 300, 400));
             Graphics2D::DrawTexture(*backdrop, all, uv, Color::white());
             Graphics2D::PopClip();
         }, {}},
        {"small sprite first", {}, [&] {
             // The picture has clear and see-through pixels, so it needs the background beneath
             // it. The backdrop that follows covers only half of the frame's height and leaves the
             // picture's surroundings in the other half to the clear.
             Graphics2D::DrawTexture(*pic, Rect(100, 100, 37, 23), uv, Color::white());
             Graphics2D::DrawTexture(*backdrop, Rect(0, 0, 1080, 960), uv, Color::white());
         }, {}},
        {"triangle first", {}, [&] {
             const Vector2 corners[3] = {{10, 10}, {500, 40}, {200, 700}}, uvs[3] = {{0, 0}, {1, 0}, {0, 1}};
             Graphics2D::DrawTriangle(nullptr, corners, uvs, Color(1, 0.5f, 0, 0.8f));
         }, {}, 200},
        {"drawn by SDL first", {}, [&] {
             // A textured triangle with a colour per corner goes through SDL.
             const std::vector<Vertex2D> v = {{{10, 10}, Color(1, 0, 0, 1), {0, 0}},
                                              {{600, 50}, Color(0, 1, 0, 1), {1, 0}},
                                              {{300, 900}, Color(0, 0, 1, 0.5f), {0, 1}}};
             Graphics2D::DrawGeometry(pic.get(), v, {0, 1, 2});
         }, {}},
        {"partial camera after", [&] { addCamera(Rect(0.25f, 0.5f, 0.5f, 0.25f), nullptr); }, [] {}, dropCamera},
        {"second full camera", [&] { addCamera(Rect(0, 0, 1, 1), nullptr); },
         [&] { Graphics2D::DrawTexture(*pic, Rect(100, 100, 370, 230), uv, Color(1, 1, 1, 0.5f)); }, dropCamera},
        {"texture camera shown", [&] {
             // The texture is held outside the cases because both renders of this case sample it.
             // It has a clear of its own, which must have landed before the overlay draws the
             // texture at twice its size.
             rt = RenderTexture::Create(64, 32);
             addCamera(Rect(0, 0, 1, 1), rt);
         }, [&] { Graphics2D::DrawTexture(*rt, Rect(0, 0, 128, 64), uv, Color(1, 1, 1, 0.7f)); }, dropCamera},
    };
    for (const Case& c : cases) {
        // Set up once for both renders, so SDL and the rasteriser see the same scene objects.
        if (c.setUp) c.setUp();
        auto sdl = f.Render(c.draw, false);
        auto own = f.Render(c.draw, true);
        if (c.tearDown) c.tearDown();
        ASSERT_EQ(sdl.size(), own.size()) << c.name;
        size_t differing = 0, first = 0;
        for (size_t i = 0; i < sdl.size(); ++i) {
            bool near = true;
            for (int k = 0; k < 4; ++k) near = near && std::abs(Channel(sdl[i], k) - Channel(own[i], k)) <= 2;
            // The count goes up only for pixels more than 2 levels off in some channel; the first
            // of them is noted while the old count is still 0.
            if (!near && differing++ == 0) first = i;
        }
        EXPECT_LE(differing, c.edgePixels) << c.name << ": first at (" << first % 1080 << ", " << first / 1080 << ") sdl "
                                 << std::hex << sdl[first] << " own " << own[first];
    }
}

// The rasteriser's own pending clear: settled by the first draw that needs it,
// by a change of target, or on request; an opaque cover of the whole target
// leaves the same pixels as the clear and the cover would.
TEST(RenderSoftwareRasterizer, PendingClearLandsBeforeDrawsThatNeedIt) {
    const SoftwareRasterizer::Rgba clear{10, 20, 30, 255};
    const uint32_t cleared = 0xFF0A141Eu;
    std::vector<uint32_t> texels(Target::kW * Target::kH, 0xFF445566u);
    PixelImage img{texels.data(), Target::kW, Target::kH};
    struct Case {
        const char* name;
        std::function<void(SoftwareRasterizer&)> draw;
        // The small shapes leave (0, 0) alone and cover (8, 6), so the first shows whether the
        // clear arrived and the second whether the draw came on top of it.
        uint32_t corner, middle;  // expected at (0, 0) and (8, 6)
    };
    // The see-through case works out as 128 + 10 * 127 / 255 = 132 for red, likewise 137 and 142
    // for green and blue, which is 0xFF84898E. Blending over the target's earlier contents instead
    // would give other values.
    const Case cases[] = {
        {"finished on request", [](SoftwareRasterizer& r) { r.FinishClear(); }, cleared, cleared},
        {"small fill", [](SoftwareRasterizer& r) { r.FillRect({4, 3, 12, 9}, {255, 0, 0, 255}, false); }, cleared,
         0xFFFF0000u},
        {"opaque cover",
         [&](SoftwareRasterizer& r) {
             r.CopyRect(img, {0, 0, Target::kW, Target::kH}, {0, 0, Target::kW, Target::kH}, false, false, false,
                        {255, 255, 255, 255}, false);
             // A clear still pending at this point would paint over the finished copy, so the
             // cover has to cancel it and not merely run ahead of it.
             r.FinishClear();  // nothing left to do
         },
         0xFF445566u, 0xFF445566u},
        {"see-through cover",
         [](SoftwareRasterizer& r) { r.FillRect({-1, -1, 40, 40}, {255, 255, 255, 128}, true); }, 0xFF84898Eu,
         0xFF84898Eu},
        {"clipped cover",
         [](SoftwareRasterizer& r) {
             // The clip is set after the clear was requested and must not narrow it: the corner
             // outside the clip is still expected in the clear colour.
             r.SetClip({4, 3, 12, 9});
             r.FillRect({0, 0, Target::kW, Target::kH}, {0, 0, 255, 255}, false);
         },
         cleared, 0xFF0000FFu},
        {"triangle", [](SoftwareRasterizer& r) {
             // At the centre height 6.5 of row 6 this triangle spans x 7.5 to 10.5, so the centre
             // of pixel (8, 6) at 8.5 is inside.
             const SoftwareRasterizer::Corner c[3] = {{6, 4, 0, 0}, {12, 4, 0, 0}, {9, 9, 0, 0}};
             r.FillTriangle(c, {0, 255, 0, 255}, false);
         }, cleared, 0xFF00FF00u},
        {"another target", [](SoftwareRasterizer& r) {
             // Switching targets has to settle the clear in the old buffer, which the rasteriser
             // would no longer reach afterwards. The second switch lets go of the local vector
             // before it is destroyed.
             std::vector<uint32_t> other(4, 0);
             r.SetTarget(other.data(), 2, 2, 2);
             r.SetTarget(nullptr, 0, 0, 0);
         }, cleared, cleared},
    };
    for (const Case& c : cases) {
        Target t;
        t.r.ClearLater(clear);
        c.draw(t.r);
        // The pixels are read straight from memory with no request to finish, so a clear that was
        // never settled leaves the target's first colour and fails.
        EXPECT_EQ(t.at(0, 0), c.corner) << c.name;
        EXPECT_EQ(t.at(8, 6), c.middle) << c.name;
    }
}

// Triangles that tile a rectangle (corners jittered on the 1/16-pixel grid, some
// on pixel centres, so centres fall on shared edges) cover every pixel of it
// exactly once and nothing outside it.
TEST(RenderSoftwareRasterizer, TrianglesTilingARectangleCoverEachPixelOnce) {
    // The rectangle is 119 by 94 pixels, in cells about 17 by 15.7, and leaves a margin on every
    // side of the buffer where stray pixels would be noticed.
    constexpr int kW = 140, kH = 110, kCols = 7, kRows = 6;
    const float x0 = 10.3f, y0 = 7.7f, x1 = 129.3f, y1 = 101.7f;
    uint32_t seed = 12345;
    auto jitter = [&seed] {
        seed = seed * 1103515245u + 12345u;
        const int k = static_cast<int>((seed >> 16) % 161) - 80;  // sixteenths, up to 5 px either way
        // About one time in four the offset ends in a half, which added to a floored coordinate
        // gives a pixel centre: 27 with k = 32 becomes 29.5. Columns 17 apart that move towards
        // each other by 5.5 and 5 still keep their order.
        return (seed >> 8) % 4 == 0 ? std::round(k / 16.0f) + 0.5f : k / 16.0f;
    };
    Vector2 pts[kRows + 1][kCols + 1];
    for (int j = 0; j <= kRows; ++j)
        for (int i = 0; i <= kCols; ++i) {
            Vector2 p(x0 + (x1 - x0) * i / kCols, y0 + (y1 - y0) * j / kRows);
            // Points on the left and right borders keep their x, and those on the top and bottom
            // keep their y. They slide along the outline only, so the tiles still fill the exact
            // rectangle.
            if (i > 0 && i < kCols) p.x = std::floor(p.x) + jitter();
            if (j > 0 && j < kRows) p.y = std::floor(p.y) + jitter();
            pts[j][i] = p;
        }
    std::vector<int> count(static_cast<size_t>(kW) * kH, 0);
    std::vector<uint32_t> px(count.size());
    SoftwareRasterizer r;
    auto fill = [&](Vector2 a, Vector2 b, Vector2 c) {
        // The buffer is wiped before each triangle, since a pixel hit by two of them would
        // otherwise look the same as one hit once. The sum is kept in count.
        std::fill(px.begin(), px.end(), 0u);
        r.SetTarget(px.data(), kW, kW, kH);
        const SoftwareRasterizer::Corner k[3] = {{a.x, a.y, 0, 0}, {b.x, b.y, 0, 0}, {c.x, c.y, 0, 0}};
        // A failed assertion leaves only this lambda, and the loop below goes on with the next
        // triangle.
        ASSERT_TRUE(r.FillTriangle(k, {255, 255, 255, 255}, false));
        for (size_t i = 0; i < px.size(); ++i) count[i] += px[i] != 0;
    };
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i) {
            // Split each cell along alternating diagonals, corners in both turning orders.
            const Vector2 a = pts[j][i], b = pts[j][i + 1], c = pts[j + 1][i + 1], d = pts[j + 1][i];
            // Both halves share a diagonal, and the cells share their sides. A pixel centre lying
            // exactly on such a line must go to one of the triangles and not to both or neither.
            if ((i + j) % 2 == 0) {
                fill(a, b, c);
                fill(a, d, c);
            } else {
                fill(b, c, d);
                fill(d, a, b);
            }
        }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float cx = x + 0.5f, cy = y + 0.5f;
            // The borders end in .3 and .7 and so never meet a centre. Columns 10 to 128 and rows
            // 8 to 101 are expected to be covered.
            const bool inside = cx > x0 && cx < x1 && cy > y0 && cy < y1;
            ASSERT_EQ(count[static_cast<size_t>(y) * kW + x], inside ? 1 : 0) << x << ", " << y;
        }
}

namespace {
// Texels and frame pixels of every kind side by side (clear, opaque, see-through;
// rows not a multiple of any vector width).
struct Mixed {
    static constexpr int kW = 67, kH = 37;
    std::vector<uint32_t> texels = std::vector<uint32_t>(kW * kH), frame = std::vector<uint32_t>(kW * kH);
    Mixed() {
        uint32_t seed = 7;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short periods, so they are shifted out
            // before the callers take remainders.
            return seed >> 7;
        };
        for (size_t i = 0; i < texels.size(); ++i) {
            const uint32_t pick = next() % 4;
            // A quarter of the texels are clear, a quarter opaque and the rest take a random
            // alpha. Clear texels still get a random colour, which must not reach the frame.
            const uint32_t a = pick == 0 ? 0 : (pick == 1 ? 255 : next() % 256);
            texels[i] = a << 24 | (next() & 0xFFFFFF);
            frame[i] = next();
        }
    }
};
}  // namespace

// Unscaled, untinted blended copies compute SDL's per-pixel-alpha blit exactly:
// each channel s * a / 256 + d * (255 - a) / 256, truncated, the source's alpha
// counting as full; opaque texels replace, clear ones leave the frame.
TEST(RenderSoftwareRasterizer, UntintedCopiesBlendAsSdlsBlit) {
    Mixed m;
    std::vector<uint32_t> out = m.frame;
    SoftwareRasterizer r;
    r.SetTarget(out.data(), Mixed::kW, Mixed::kW, Mixed::kH);
    PixelImage img{m.texels.data(), Mixed::kW, Mixed::kH, 0};
    r.CopyRect(img, {0, 0, Mixed::kW, Mixed::kH}, {0, 0, Mixed::kW, Mixed::kH}, false, false, false, {255, 255, 255, 255},
               true);
    for (size_t i = 0; i < out.size(); ++i) {
        const uint32_t s = m.texels[i], d = m.frame[i], a = s >> 24;
        uint32_t want = 0;
        for (int k = 0; k < 32; k += 8) {
            // The alpha channel blends as if the source held 255 there. For a colour channel with
            // s = 200, a = 128 and d = 100 the parts are 100 and 49, which gives 149.
            const uint32_t sc = k == 24 ? 255 : (s >> k) & 0xFF, dc = (d >> k) & 0xFF;
            want |= ((sc * a >> 8) + (dc * (255 - a) >> 8)) << k;
        }
        // The formula would lose a level at both ends, as 255 * 255 / 256 truncates to 254. Full
        // alpha therefore takes the texel unchanged, and zero alpha keeps the frame pixel, its
        // alpha byte included.
        if (a == 255) want = s;
        if (a == 0) want = d;
        ASSERT_EQ(out[i], want) << "pixel " << i << std::hex << " texel " << s << " frame " << d;
    }
}

// Copies drawn again from what was kept (stretched, mirrored, tinted and
// premultiplied, rows of one colour) land exactly as the first, resampled draw did.
TEST(RenderSoftwareRasterizer, KeptCopiesDrawWhatFreshOnesDraw) {
    Mixed m;
    // The last value is the picture's generation. Each picture in this test has its own number, so
    // that what is kept for one is not mistaken for another.
    PixelImage img{m.texels.data(), Mixed::kW, Mixed::kH, 42};
    struct Case {
        const char* name;
        SoftwareRasterizer::Box src, dst;
        bool flipX, bilinear;
        SoftwareRasterizer::Rgba tint;
    };
    const Case cases[] = {
        {"tinted", {0, 0, 67, 37}, {0, 0, 67, 37}, false, false, {200, 120, 255, 180}},
        {"opaque tint", {0, 0, 67, 37}, {0, 0, 67, 37}, false, false, {90, 255, 30, 255}},
        {"stretched", {3, 0, 40, 30}, {0, 0, 67, 37}, false, false, {255, 255, 255, 255}},
        {"stretched bilinear", {3, 0, 40, 30}, {0, 0, 67, 37}, false, true, {255, 255, 255, 255}},
        {"mirrored tinted", {0, 0, 67, 37}, {0, 0, 67, 37}, true, false, {255, 60, 160, 90}},
        {"stretched bilinear tinted", {3, 1, 30, 37}, {0, 0, 67, 37}, false, true, {130, 200, 255, 230}},
    };
    for (const Case& c : cases) {
        // A new rasteriser for each case has nothing kept yet, so pass 0 resamples the picture and
        // gives the reference for the two passes after it.
        SoftwareRasterizer r;
        std::vector<uint32_t> first;
        for (int pass = 0; pass < 3; ++pass) {
            // Each pass blends over the same untouched frame in a new buffer. The buffer of the
            // pass before is gone by then, so SetTarget must come before the copy.
            std::vector<uint32_t> out = m.frame;
            r.SetTarget(out.data(), Mixed::kW, Mixed::kW, Mixed::kH);
            r.CopyRect(img, c.src, c.dst, c.flipX, false, c.bilinear, c.tint, true);
            if (pass == 0)
                first = out;
            else
                ASSERT_EQ(out, first) << c.name << ", pass " << pass;
        }
    }
    // Copies whose kept rows hold runs of one opaque colour (drawn again as fills):
    // without blending, a vertical gradient and the mixed picture made opaque.
    std::vector<uint32_t> gradient(4 * 8), opaque = m.texels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) gradient[static_cast<size_t>(y) * 4 + x] = 0xFF000000u | static_cast<uint32_t>(y * 30) << 8;
    // With alpha forced to full, the mixed picture has neighbouring texels of different colours,
    // against the gradient whose rows each hold a single one.
    for (uint32_t& p : opaque) p |= 0xFF000000u;
    // A panel: opaque inside, see-through and clear towards its edges (kept rows
    // hold long runs of one opaque colour between blended ends).
    std::vector<uint32_t> panel(12 * 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // The distance to the nearest side picks the alpha: 0 in the outer ring, 128 in the
            // next and 255 in the 8 by 8 middle. Pixel (1, 5) is 1 away from the left side and
            // gets 128.
            const int edge = std::min({x, y, 11 - x, 11 - y});
            const uint32_t a = edge == 0 ? 0 : (edge == 1 ? 128 : 255);
            panel[static_cast<size_t>(y) * 12 + x] = a << 24 | (y < 6 ? 0x3A86FFu : 0xFF4D6Du);
        }
    const struct {
        PixelImage pic;
        bool blend;
        SoftwareRasterizer::Rgba tint;
    } opaqueCases[] = {
        {{gradient.data(), 4, 8, 43}, false, {255, 255, 255, 255}},
        {{opaque.data(), Mixed::kW, Mixed::kH, 44}, false, {255, 255, 255, 255}},
        {{panel.data(), 12, 12, 45}, true, {255, 255, 255, 255}},
        {{panel.data(), 12, 12, 45}, true, {60, 200, 255, 255}},
        {{panel.data(), 12, 12, 45}, true, {255, 255, 255, 140}},
    };
    // Bilinear sampling mixes neighbouring texels and so changes where runs of one colour begin
    // and end; each picture is therefore tried both ways.
    for (const auto& c : opaqueCases)
        for (bool bilinear : {false, true}) {
            SoftwareRasterizer r;
            std::vector<uint32_t> first;
            for (int pass = 0; pass < 3; ++pass) {
                std::vector<uint32_t> out = m.frame;
                r.SetTarget(out.data(), Mixed::kW, Mixed::kW, Mixed::kH);
                // The destination runs from -3 to 70 and sticks out of the 67 columns on both
                // sides, while the clip cuts further in. A run kept for the whole row has to be
                // shortened at both ends in the same way as a fresh copy.
                r.SetClip({5, 2, 60, 35});
                // The source box leaves out the picture's last column, so the kept copy is of a
                // part of the picture: for the panel 11 columns are stretched over 73.
                r.CopyRect(c.pic, {0, 0, c.pic.width - 1, c.pic.height}, {-3, 0, 70, 37}, false, false, bilinear,
                           c.tint, c.blend);
                if (pass == 0)
                    first = out;
                else
                    ASSERT_EQ(out, first) << "picture " << c.pic.generation << " bilinear " << bilinear << ", pass "
                                          << pass;
            }
        }
}
