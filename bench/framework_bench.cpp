/*
 * Measures two paths through the framework on a live engine: a scene change, from the load request
 * to the ready event, and a burst of sound cues on a pool that is already filled. Both benchmarks
 * build a BenchGame first, which loads the persistent managers, and then talk to them only through
 * event channel assets fetched by name. Time moves only when a benchmark calls Frame, so game time
 * and wall time are separate figures.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/Synth.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/persist/SaveStore.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Audio/SoundEmitterFactorySO.h"
#include "framework/Audio/SoundEmitterPoolSO.h"
#include "framework/Events/ChannelNames.h"
#include "framework/Events/LoadEventChannelSO.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "framework/Manager/Static.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "framework/SceneManagement/GameplaySO.h"
#include "framework/SceneManagement/SceneNames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An engine over a fresh data folder with the persistent managers loaded.
struct BenchGame {
    BenchGame() {
        engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
        dir = std::filesystem::temp_directory_path() / "merrow-framework-bench";
        // Removed before the engine is built, so that files left by an interrupted run cannot
        // change the result.
        std::filesystem::remove_all(dir);
        engine::SaveStore::ResetShared();
        engine::EngineConfig cfg;
        cfg.dataDir = dir;
        cfg.headless = true;
        cfg.fast = true;
        cfg.randomSeed = 1;
        eng = std::make_unique<engine::Engine>(cfg);
        Static::IsUseNewLoading = true;
        framework::RegisterScenes();
        engine::SceneManager::LoadScene(SceneNames::PersistentManagers);
        eng->Frame(kFrame);
    }
    ~BenchGame() {
        // Reset by hand because members are destroyed only after this body ends, which would be
        // after the folder has been deleted. The engine goes first, then the shared store, and the
        // folder last.
        eng.reset();
        engine::SaveStore::ResetShared();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> eng;
};

// A small scene: a few dozen objects in a shallow tree.
void BuildSmallScene(engine::Scene& scene) {
    for (int i = 0; i < 8; ++i) {
        auto* parent = scene.CreateGameObject("Group" + std::to_string(i));
        for (int j = 0; j < 4; ++j) engine::GameObject::Create("Item", parent);
    }
}

// Request -> scene ready. Frames are run back to back, so the wall time measured is
// the work beyond the loader's own game-time wait; the game time taken is reported too.
void BM_SceneChangeToReady(benchmark::State& state) {
    BenchGame game;
    engine::SceneManager::Register("Bench.SmallA", &BuildSmallScene);
    engine::SceneManager::Register("Bench.SmallB", &BuildSmallScene);
    auto* a = engine::GetAsset<GameplaySO>("Bench.SmallA");
    a->sceneReference = "Bench.SmallA";
    auto* b = engine::GetAsset<GameplaySO>("Bench.SmallB");
    b->sceneReference = "Bench.SmallB";
    auto* load = engine::GetAsset<LoadEventChannelSO>(ChannelNames::LoadGameplay);
    int ready = 0;
    engine::GetAsset<VoidEventChannelSO>(ChannelNames::SceneReady)->OnEventRaised.Add([&] { ++ready; });
    bool flip = false;
    double gameSeconds = 0;
    int frames = 0;
    for (auto _ : state) {
        // The counter is never set back, so each pass waits for one more event than has been seen:
        // after 4 ready events the target is 5.
        int target = ready + 1;
        double start = engine::Time::timeAsDouble();
        // The first pass loads B, as flip starts false, and later passes alternate, so a request
        // never names the scene loaded by the pass before.
        load->RaiseEvent(flip ? a : b, false, true);
        while (ready < target) {
            game.eng->Frame(kFrame);
            ++frames;
        }
        gameSeconds += engine::Time::timeAsDouble() - start;
        state.PauseTiming();
        // 31 frames of 1/60 s are about 0.52 s of game time, run with the timer paused.
        for (int i = 0; i < 31; ++i) game.eng->Frame(kFrame);  // let the fade finish
        state.ResumeTiming();
        flip = !flip;
    }
    // The mean is worked out here by hand: 150 s of game time over 300 passes would be reported as
    // 500 ms.
    state.counters["game_ms_to_ready"] = benchmark::Counter(1000.0 * gameSeconds / state.iterations());
    state.counters["frames_to_ready"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_SceneChangeToReady)->Unit(benchmark::kMillisecond)->Iterations(300);

// 100 cues at once on a warm pool: reports how many emitters had to be made.
void BM_PlayHundredCuesWarmPool(benchmark::State& state) {
    BenchGame game;
    auto* cue = engine::GetAsset<AudioCueSO>("BenchCue");
    AudioClipsGroup g;
    g.audioClips = {engine::Synth::Click()};
    cue->_audioClipGroups = {g};
    auto* sfx = engine::GetAsset<AudioCueEventChannelSO>(ChannelNames::SFX);
    auto* factory = engine::GetAsset<SoundEmitterFactorySO>("SoundEmitterFactory");
    std::vector<AudioCueKey> keys;
    // clear() keeps the capacity, so push_back does not allocate inside the timed part of the
    // loop.
    keys.reserve(100);
    auto playAll = [&] {
        for (int i = 0; i < 100; ++i) keys.push_back(sfx->RaisePlayEvent(cue, nullptr));
    };
    auto stopAll = [&] {
        for (auto& k : keys) sfx->RaiseStopEvent(k);
        keys.clear();
    };
    playAll();  // warms the pool to 100
    stopAll();
    // Taken after the warm-up burst, so that pool_growth counts only the emitters made during the
    // loop; 0 means that the pool served every cue.
    int before = factory->CreatedCount();
    for (auto _ : state) {
        playAll();
        state.PauseTiming();
        // The cues of this pass are stopped and a frame is run off the clock, before the next
        // burst asks for emitters.
        stopAll();
        game.eng->Frame(kFrame);
        state.ResumeTiming();
    }
    state.counters["pool_growth"] = benchmark::Counter(factory->CreatedCount() - before);
}
BENCHMARK(BM_PlayHundredCuesWarmPool)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
