#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Render.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Frame {
    engine::testing::Harness h{[] {
        engine::testing::Harness::Options o;
        o.render = true;
        return o;
    }()};
    RenderSystem& rs() { return h.engine().GetSystem<RenderSystem>(); }
    // Draws f over a mid-grey frame and returns the whole frame (RGBA, bottom row first).
    std::vector<uint32_t> Render(const std::function<void()>& f, bool own) {
        rs().set_ownRasterizer(own);
        int id = rs().AddOverlay(0, [&] {
            Graphics2D::DrawRect(Rect(0, 0, 1080, 1920), Color(0.4f, 0.45f, 0.5f, 1));
            f();
        });
        h.RunFrames(1);
        rs().RemoveOverlay(id);
        int w = 0, hh = 0;
        return rs().ReadFramePixels(0, 0, 1080, 1920, w, hh);
    }
};

int Channel(uint32_t p, int i) { return static_cast<int>((p >> (8 * i)) & 0xFF); }

// A picture with every kind of pixel: opaque, see-through, clear, in varied colours.
std::shared_ptr<Texture2D> Picture(int w, int h, FilterMode filter) {
    auto t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = (x + y) % 5 == 0 ? 0 : ((x * 7 + y * 3) % 4 == 0 ? 255 : static_cast<uint32_t>(40 + (x * 37 + y * 11) % 200));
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
TEST(RenderSoftwareRasterizer, MatchesTheSdlRendererWithinOneLevel) {
    auto pic = Picture(37, 23, FilterMode::Point);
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
             Graphics2D::PushClip(Rect(120, 110, 60, 30));
             Graphics2D::DrawTexture(*pic, Rect(100, 100, 37, 23), Rect(0, 0, 1, 1), Color::white());
             Graphics2D::DrawRect(Rect(0, 0, 500, 500), Color(1, 1, 0, 0.5f));
             Graphics2D::PopClip();
         }},
        {"off the frame edge",
         [&] { Graphics2D::DrawTexture(*pic, Rect(1060, 1900, 37, 23), Rect(0, 0, 1, 1), Color(1, 1, 1, 0.5f)); }},
    };
    Frame f;
    for (const Case& c : cases) {
        auto sdl = f.Render(c.draw, false);
        auto own = f.Render(c.draw, true);
        ASSERT_EQ(sdl.size(), own.size());
        int worst = 0;
        size_t at = 0, differing = 0;
        for (size_t i = 0; i < sdl.size(); ++i) {
            if (sdl[i] == own[i]) continue;
            ++differing;
            for (int k = 0; k < 4; ++k) {
                int d = std::abs(Channel(sdl[i], k) - Channel(own[i], k));
                if (d > worst) {
                    worst = d;
                    at = i;
                }
            }
        }
        EXPECT_LE(worst, 2) << c.name << ": " << differing << " pixels differ; worst at (" << at % 1080 << ", "
                            << at / 1080 << ") sdl " << std::hex << sdl[at] << " own " << own[at];
        EXPECT_LE(differing, 200u) << c.name;
    }
}
