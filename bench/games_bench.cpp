// Frame time of the mini-game scenes at 1080 x 1920 in software rendering.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "engine/testing/Harness.h"
#include "games/puzzle/FlowFree/CustomLevelController.h"
#include "games/puzzle/FlowFree/FlowFreeScene.h"
#include "games/puzzle/Locker/LockerScene.h"
#include "hub/BaseLib/PrefManager.h"
#include "games/puzzle/WaterSort/LevelOrderSO.h"
#include "games/puzzle/WaterSort/WaterSortController.h"
#include "games/puzzle/WaterSort/WaterSortScene.h"
#include "games/voice/SoundChallenge/SoundChallenge.h"
#include "games/voice/SoundChallenge/SoundChallengeData.h"
#include "games/voice/SoundChallenge/SoundChallengeScene.h"

namespace {
engine::testing::Harness::Options Rendered() {
    engine::testing::Harness::Options o;
    o.render = true;
    return o;
}

// Shared tail of the scene benchmarks. The caller must have loaded its scene and stored its
// counters already; the loop over state can be run only once per benchmark call, so nothing else
// may iterate it.
void FrameTime(benchmark::State& state, engine::testing::Harness& h) {
    h.RunFrames(30);  // past the first frames' glyph and texture work
    for (auto _ : state) h.RunFrames(1);
}

void BM_CodeLockFrame(benchmark::State& state) {
    engine::testing::Harness h(Rendered());
    // The builder has to be registered under the name before LoadScene asks for that name.
    engine::SceneManager::Register(MiniGames::Locker::kSceneName, &MiniGames::Locker::BuildLockerScene);
    h.LoadScene(MiniGames::Locker::kSceneName);
    FrameTime(state, h);
}

// The level with the most bottles.
void BM_WaterSortFrame(benchmark::State& state) {
    engine::testing::Harness h(Rendered());
    using namespace MiniGames::WaterSort;
    // The level order is read straight from resources, so the choice is made before any scene
    // exists.
    auto* order = engine::Resources::Load<LevelOrderSO>("WaterSort/LevelOrder");
    int biggest = 0;
    // A missing asset ends the loop at once and leaves level 0 chosen. The comparison is strict,
    // so the first of equal levels wins: bottle counts of 4, 9 and 9 give index 1.
    for (size_t i = 0; order && i < order->levelDatas.size(); ++i)
        if (order->levelDatas[i].bottleDatas.size() > order->levelDatas[biggest].bottleDatas.size())
            biggest = static_cast<int>(i);
    // The index goes into the save under the controller's own key before the scene is loaded,
    // since the scene is loaded only once here.
    engine::SaveStore::Default().Save(WaterSortController::KEY, nlohmann::json{{"curLevel", biggest}});
    engine::SceneManager::Register(kSceneName, &BuildWaterSortScene);
    h.LoadScene(kSceneName);
    h.RunFrames(2);
    auto* c = engine::FindObjectOfType<WaterSortController>();
    state.counters["bottles"] = static_cast<double>(c->player->bottles.size());
    FrameTime(state, h);
}

// The largest board of the shipped levels, every colour drawn by the hint.
void BM_FlowFreeFrame(benchmark::State& state) {
    engine::testing::Harness h(Rendered());
    using namespace MiniGames::FlowFree;
    engine::SceneManager::Register(kSceneName, &BuildFlowFreeScene);
    // The scene is loaded twice. The levels are reached through the controller, so the first load
    // serves only to find the largest board, and the second opens it.
    h.LoadScene(kSceneName);
    h.RunFrames(2);
    auto* c = engine::FindObjectOfType<CustomLevelController>();
    int biggest = 0;
    for (int i = 0; i < c->Levels().Count(); ++i) {
        const auto& l = c->Levels().At(i);
        const auto& b = c->Levels().At(biggest);
        // Boards are compared by area, so 5 x 8 with 40 cells beats 6 x 6 with 36. On a tie the
        // earlier level stays.
        if (l.Width() * l.Height() > b.Width() * b.Height()) biggest = i;
    }
    PrefManager::SetInt(CustomLevelController::KEY, biggest);
    h.LoadScene(kSceneName);
    h.RunFrames(2);
    // Looked up again because the earlier pointer belongs to the controller of the first load. The
    // level is then taken from CurrentLevel of the new controller, so the cell count describes the
    // board that is really open.
    c = engine::FindObjectOfType<CustomLevelController>();
    const auto& level = c->Levels().At(c->CurrentLevel());
    // No game-state manager runs here: the hint is let through to draw every pipe.
    c->_boardManager->isPlaying = [] { return true; };
    // One hint call for each path of the level, made before timing starts.
    for (int k = 0; k < level._pathCount; ++k) c->ShowPath();
    state.counters["cells"] = static_cast<double>(level.Width() * level.Height());
    FrameTime(state, h);
}

// The longest course from its start line: its walls, scenery and the runner in
// front of the camera (as far as it sees).
void BM_SoundChallengeFrame(benchmark::State& state) {
    engine::testing::Harness h(Rendered());
    using namespace MiniGames::SoundChallenge;
    auto* data = engine::Resources::Load<SoundChallengeData>("SoundChallenge/SoundChallengeData");
    int courses = data ? static_cast<int>(data->_levels.size()) : 1;
    // What is saved is the number of courses, not an index: 12 courses store 12, and 1 is stored
    // when the data is absent. The wall count below therefore uses CourseIndex from the running
    // game to pick its entry.
    engine::SaveStore::Default().Save(SoundChallenge::KEY_LEVEL, courses);
    engine::SceneManager::Register(kSceneName, &BuildSoundChallengeScene);
    h.LoadScene(kSceneName);
    h.RunFrames(2);
    auto* c = engine::FindObjectOfType<SoundChallenge>();
    state.counters["walls"] = static_cast<double>(data ? data->_levels[c->CourseIndex()].walls.size() : 0);
    FrameTime(state, h);
}
}  // namespace

BENCHMARK(BM_CodeLockFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterSortFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowFreeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundChallengeFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
