#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// A typical small behaviour: reads time and moves its transform a little.
struct Mover : Behaviour {
    float phase = 0;
    void Update() override { phase += Time::deltaTime(); }
};

// Frame cost with N updating behaviours; reported per behaviour per frame.
void BM_FrameLoopPerBehaviour(benchmark::State& state) {
    engine::testing::Harness h;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("m")->AddComponent<Mover>();
    h.RunFrames(2);
    for (auto _ : state) h.RunFrames(1);
    state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(n) * state.iterations(),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoopPerBehaviour)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Tween update cost with N running float tweens; reported per tween.
void BM_TweenUpdatePerTween(benchmark::State& state) {
    engine::testing::Harness h;
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetEase(Ease::InOutSine);
    }
    for (auto _ : state) Engine::Current().tweens().Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(n) * state.iterations(),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenUpdatePerTween)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One write of a store holding 100 keys (serialise, temporary file, flush, rename).
void BM_SaveStoreWrite100Keys(benchmark::State& state) {
    engine::testing::Harness h;
    auto& s = SaveStore::Default();
    for (int i = 0; i < 100; ++i) s.Save("key_" + std::to_string(i), std::string("value number ") + std::to_string(i));
    int i = 0;
    for (auto _ : state) s.Save("key_7", ++i);
}
BENCHMARK(BM_SaveStoreWrite100Keys)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
