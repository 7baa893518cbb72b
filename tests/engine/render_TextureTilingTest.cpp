#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTestScene.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureTiling.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {
void ExpectRect(const Rect& r, Rect want, const char* what) {
    EXPECT_NEAR(r.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(r.width, want.width, 1e-4f) << what;
    EXPECT_NEAR(r.height, want.height, 1e-4f) << what;
}
}  // namespace

TEST(TextureTiling, SpansAreCutWhereTheyCrossWholeTiles) {
    const Rect dst(100, 200, 400, 100);
    const Rect whole(0, 0, 1, 1);
    struct Case {
        const char* name;
        Rect tiles, tile;
        std::vector<TextureTiling::Piece> want;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"one tile", whole, whole, {{dst, whole}}},
        // A quarter shift: the tile's last three quarters, then its first quarter.
        {"shifted", Rect(0.25f, 0, 1, 1), whole,
         {{Rect(100, 200, 300, 100), Rect(0.25f, 0, 0.75f, 1)}, {Rect(400, 200, 100, 100), Rect(0, 0, 0.25f, 1)}}},
        // Inside a sprite's own part of its texture only that part is sampled.
        {"sprite part", Rect(0.5f, 0, 1, 1), Rect(0.5f, 0.25f, 0.5f, 0.5f),
         {{Rect(100, 200, 200, 100), Rect(0.75f, 0.25f, 0.25f, 0.5f)},
          {Rect(300, 200, 200, 100), Rect(0.5f, 0.25f, 0.25f, 0.5f)}}},
        {"both axes", Rect(0.5f, -0.5f, 1, 1), whole,
         {{Rect(100, 200, 200, 50), Rect(0.5f, 0.5f, 0.5f, 0.5f)},
          {Rect(300, 200, 200, 50), Rect(0, 0.5f, 0.5f, 0.5f)},
          {Rect(100, 250, 200, 50), Rect(0.5f, 0, 0.5f, 0.5f)},
          {Rect(300, 250, 200, 50), Rect(0, 0, 0.5f, 0.5f)}}},
        // A backwards run mirrors: the left of the rectangle shows the tile's right end.
        {"mirrored", Rect(1, 0, -1, 1), whole, {{dst, Rect(1, 0, -1, 1)}}},
        {"nothing", Rect(0, 0, 0, 1), whole, {}},
        {"not a number", Rect(nan, 0, 1, 1), whole, {}},
    };
    for (const Case& c : cases) {
        auto got = TextureTiling::Split(dst, c.tiles, c.tile);
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            ExpectRect(got[i].dst, c.want[i].dst, c.name);
            ExpectRect(got[i].uv, c.want[i].uv, c.name);
        }
    }
    // Two and a half repeats: three pieces covering the rectangle end to end.
    auto pieces = TextureTiling::Split(dst, Rect(0, 0, 2.5f, 1), whole);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(pieces[2].dst.xMax(), dst.xMax(), 1e-3f);
    EXPECT_NEAR(pieces[2].uv.width, 0.5f, 1e-5f);
    // A runaway scale is capped instead of costing a draw per repeat.
    EXPECT_EQ(TextureTiling::Split(dst, Rect(0, 0, 1e6f, 1), whole).size(),
              static_cast<size_t>(TextureTiling::kMaxRepeats));
}

TEST(TextureTiling, MaterialKeepsScaleAndOffsetApart) {
    auto m = Material::Create();
    EXPECT_EQ(m->mainTextureTiles(), Rect(0, 0, 1, 1));
    m->set_mainTextureOffset({0.25f, -0.5f});
    m->set_mainTextureScale({2, 3});
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.25f, -0.5f));
    EXPECT_EQ(m->mainTextureScale(), Vector2(2, 3));
    EXPECT_EQ(m->mainTextureTiles(), Rect(0.25f, -0.5f, 2, 3));
}

TEST(TextureTiling, AnImageWithAShiftedMaterialShowsItsPictureWrappedAround) {
    engine::testing::Harness h{[] {
        engine::testing::Harness::Options o;
        o.render = true;
        return o;
    }()};
    Canvas* canvas = uitest::MakeCanvas();
    // Left half red, right half blue.
    auto tex = Texture2D::Create(4, 1);
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, 0, x < 2 ? Color::red() : Color::blue());
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    auto* rt = uitest::MakeRect("Bg", canvas->transform(), {0, 0}, {400, 100});
    auto* image = rt->gameObject()->AddComponent<Image>([&](Image& i) { i.sprite = Sprite::Create(tex); });
    auto pixel = [&](int x, int y) {
        int w, hh;
        auto p = h.engine().GetSystem<RenderSystem>().ReadFramePixels(x, y, 1, 1, w, hh);
        return p.empty() ? 0xDEADBEEFu : p[0];
    };
    // The rectangle spans x 340..740 around the centre of the 1080-wide screen.
    h.RunFrames(1);
    EXPECT_EQ(pixel(360, 960), 0xFF0000FFu);
    EXPECT_EQ(pixel(720, 960), 0x0000FFFFu);

    image->material = Material::Create();
    image->material->set_mainTextureOffset({0.5f, 0});
    h.RunFrames(1);
    EXPECT_EQ(pixel(360, 960), 0x0000FFFFu);
    EXPECT_EQ(pixel(520, 960), 0x0000FFFFu);
    EXPECT_EQ(pixel(560, 960), 0xFF0000FFu);
    EXPECT_EQ(pixel(720, 960), 0xFF0000FFu);
    // Nothing spills outside the rectangle.
    EXPECT_EQ(pixel(338, 960), 0x000000FFu);
    EXPECT_EQ(pixel(742, 960), 0x000000FFu);

    // Twice over: red, blue, red, blue.
    image->material->set_mainTextureOffset({0, 0});
    image->material->set_mainTextureScale({2, 1});
    h.RunFrames(1);
    EXPECT_EQ(pixel(360, 960), 0xFF0000FFu);
    EXPECT_EQ(pixel(460, 960), 0x0000FFFFu);
    EXPECT_EQ(pixel(560, 960), 0xFF0000FFu);
    EXPECT_EQ(pixel(660, 960), 0x0000FFFFu);
}
