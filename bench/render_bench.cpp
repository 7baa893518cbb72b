/*
 * Splits the cost of a software-rendered frame into parts. The full frame, the sprites alone and a
 * frame with only a camera share the same set-up helpers, so subtracting one result from another
 * isolates the canvas or the sprites. Two more benchmarks look at emoji sprites: drawing one that
 * is already made, and asking for it again. Each frame benchmark runs a few frames before timing,
 * to keep first-use work out of the result.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

engine::testing::Harness::Options Rendering() {
    engine::testing::Harness::Options o;
    o.render = true;
    return o;
}

void AddCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    go->transform()->set_position({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    // The sprite grid is laid out for this view: 1,000 sprites reach from -9 to 8.94 in y, just
    // inside 9.6.
    cam->orthographicSize = 9.6f;
}

// 1,000 sprites of a few kinds (shapes and emoji) spread over the screen.
void AddSprites(int count) {
    // All sprites share these four images, so the count of objects grows without more images being
    // made.
    std::shared_ptr<Sprite> kinds[] = {
        SpriteFactory::Circle(64, Color::white()), SpriteFactory::RoundedRectangle(96, 64, 16, Color::white()),
        SpriteFactory::Emoji("\xF0\x9F\x90\x94", 72), SpriteFactory::Emoji("\xF0\x9F\x8D\xAC", 72)};
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::Create("Sprite");
        go->transform()->set_position({-5.0f + static_cast<float>(i % 25) * 0.42f, -9.0f + static_cast<float>(i / 25) * 0.46f, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = kinds[i % 4];
        sr->color = Color(1, 1, 1, 1);
        // Kinds repeat every 4 and orders every 7. As these have no common factor, all 28 pairs
        // occur, and each sorting layer mixes all four kinds.
        sr->sortingOrder = i % 7;
    }
}

// 50 text labels and 200 images on a screen-space canvas.
void AddCanvas(int images, int labels) {
    auto* go = GameObject::Create("Canvas");
    go->ReplaceTransform<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    auto panel = SpriteFactory::RoundedRectangle(64, 64, 16, Color::white());
    for (int i = 0; i < images; ++i) {
        auto* img = GameObject::Create("Image", canvas->transform());
        auto* rt = img->ReplaceTransform<RectTransform>();
        rt->set_sizeDelta({90, 70});
        // Ten to a row: image 23 falls in column 3 of row 2, at (-150, -720). The 200 images fill
        // 20 rows, up to y = 810.
        rt->set_anchoredPosition({-450.0f + static_cast<float>(i % 10) * 100.0f, -900.0f + static_cast<float>(i / 10) * 90.0f});
        img->AddComponent<Image>([&](Image& im) {
            im.sprite = panel;
            im.type = Image::Type::Sliced;
            im.set_color(Color(0.2f, 0.5f, 0.9f, 0.8f));
        });
    }
    for (int i = 0; i < labels; ++i) {
        auto* lab = GameObject::Create("Label", canvas->transform());
        auto* rt = lab->ReplaceTransform<RectTransform>();
        rt->set_sizeDelta({900, 40});
        // Labels are 36 apart but 40 high, so neighbouring boxes overlap by 4. Fifty of them end
        // at y = 864 and lie over the images.
        rt->set_anchoredPosition({0.0f, -900.0f + static_cast<float>(i) * 36.0f});
        lab->AddComponent<Text>([i](Text& t) {
            t.text = "LEVEL " + std::to_string(i + 1) + " SCORE 1234";
            t.fontSize = 32;
            t.alignment = TextAnchor::MiddleCenter;
        });
    }
}

// One 1080 x 1920 software frame: 1,000 sprites, 50 labels, 200 UI images.
void BM_RenderFrame(benchmark::State& state) {
    engine::testing::Harness h(Rendering());
    AddCamera();
    AddSprites(1000);
    AddCanvas(200, 50);
    h.RunFrames(3);
    for (auto _ : state) h.RunFrames(1);
    // Read after the loop, so it is the count of the last frame drawn; the scene does not change
    // between frames.
    state.counters["drawCalls"] = h.engine().GetSystem<RenderSystem>().lastDrawCalls();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The same frame with the sprites only (the cost of the world part).
void BM_RenderSpritesOnly(benchmark::State& state) {
    engine::testing::Harness h(Rendering());
    AddCamera();
    AddSprites(1000);
    h.RunFrames(3);
    for (auto _ : state) h.RunFrames(1);
}
BENCHMARK(BM_RenderSpritesOnly)->Unit(benchmark::kMillisecond);

// An empty frame: clearing and the frame loop.
void BM_RenderEmptyFrame(benchmark::State& state) {
    engine::testing::Harness h(Rendering());
    AddCamera();
    h.RunFrames(3);
    for (auto _ : state) h.RunFrames(1);
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond);

// One cached 128 px emoji sprite drawn through Graphics2D (the sprite is made once).
void BM_CachedEmojiDraw(benchmark::State& state) {
    engine::testing::Harness h(Rendering());
    auto emoji = SpriteFactory::Emoji("\xF0\x9F\x90\x94", 128);
    const int perFrame = 500;
    auto& rs = h.engine().GetSystem<RenderSystem>();
    // The callback holds references to locals of this function, so it must be removed before they
    // go out of scope.
    int id = rs.AddOverlay(0, [&] {
        // The column repeats every 8 and the row every 14, which gives 56 different places. The
        // 500 draws therefore land on top of each other many times.
        for (int i = 0; i < perFrame; ++i)
            Graphics2D::DrawSprite(*emoji, Rect(static_cast<float>(i % 8) * 130.0f, static_cast<float>(i % 14) * 130.0f, 136, 128),
                                   Color::white());
    });
    h.RunFrames(2);
    for (auto _ : state) h.RunFrames(1);
    rs.RemoveOverlay(id);
    // Counts single draws, not frames, so the library also reports sprites per second: 10
    // iterations are 5,000 items.
    state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_CachedEmojiDraw)->Unit(benchmark::kMillisecond);

// Looking an emoji sprite up in the cache (what a game pays per request).
void BM_CachedEmojiLookup(benchmark::State& state) {
    // The first request makes the sprite outside the loop, so that the loop times only repeated
    // requests with the same text and size.
    SpriteFactory::Emoji("\xF0\x9F\x8D\xAC", 128);
    for (auto _ : state) benchmark::DoNotOptimize(SpriteFactory::Emoji("\xF0\x9F\x8D\xAC", 128));
}
BENCHMARK(BM_CachedEmojiLookup);

}  // namespace

BENCHMARK_MAIN();
