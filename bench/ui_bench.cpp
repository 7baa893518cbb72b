/*
 * Measures a crowded canvas in two ways: the time to render a whole frame of it, and the time to
 * send one pointer ray through it. Both benchmarks build the same screen with BuildScreen and let
 * frames pass before timing.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

engine::testing::Harness::Options Rendering() {
    engine::testing::Harness::Options o;
    o.render = true;
    return o;
}

// The transform is replaced before size and position are set, since both belong to the
// RectTransform that is returned.
RectTransform* Rect(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->ReplaceTransform<RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return rt;
}

// A screen of 200 images (in 20 buttons-like panels) and 50 labels on one canvas.
Canvas* BuildScreen() {
    auto* go = GameObject::Create("Canvas");
    go->ReplaceTransform<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    for (int i = 0; i < 200; ++i) {
        float x = -450.0f + static_cast<float>(i % 10) * 100.0f, y = -900.0f + static_cast<float>(i / 10) * 90.0f;
        auto* rt = Rect("Img", canvas->transform(), {x, y}, {90, 80});
        rt->gameObject()->AddComponent<Image>([i](Image& img) {
            // Each image gets its own shade. Red climbs from 0.2 to 0.996 for the last one, so it
            // stays below 1.
            img.set_color(Color(0.2f + 0.004f * static_cast<float>(i), 0.5f, 0.8f, 1.0f));
        });
    }
    for (int i = 0; i < 50; ++i) {
        auto* rt = Rect("Label", canvas->transform(), {0.0f, -900.0f + static_cast<float>(i) * 36.0f}, {900, 40});
        rt->gameObject()->AddComponent<Text>([i](Text& t) {
            // The bold tags put rich text in every label, not just plain characters.
            t.text = "LEVEL <b>" + std::to_string(i + 1) + "</b> SCORE 1234";
            t.fontSize = 32;
            t.alignment = TextAnchor::MiddleCenter;
        });
    }
    return canvas;
}

// Frame time of a full 1080 x 1920 software frame with the screen above.
void BM_CanvasFrame(benchmark::State& state) {
    engine::testing::Harness h(Rendering());
    BuildScreen();
    h.RunFrames(3);
    for (auto _ : state) h.RunFrames(1);
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);

// One pointer ray cast through the 250 graphics of that screen.
void BM_RaycastThroughScreen(benchmark::State& state) {
    engine::testing::Harness h;
    BuildScreen();
    h.RunFrames(1);
    auto& es = EventSystem::current();
    // The point is the same each time and no frame runs in between, so every pass repeats the same
    // query. DoNotOptimize keeps the unused result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(es.RaycastAt({540, 700}));
}
BENCHMARK(BM_RaycastThroughScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
