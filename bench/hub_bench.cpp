// The cost of opening a mini-game from the hub: the frames' own work from the
// load request to the first frame of the mini-game scene. The scene loader's
// fade and its waits pass on a manual clock, so only the work counts (target < 30 ms).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/Harness.h"
#include "framework/Events/ChannelNames.h"
#include "framework/Manager/GamePlayManager.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "framework/SceneManagement/GameplaySO.h"
#include "framework/SceneManagement/SceneLoader.h"
#include "framework/SceneManagement/SceneNames.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Catalogue/PanelSelectMiniGames.h"
#include "hub/Core/GameController.h"
#include "hub/Core/LevelController.h"
#include "hub/HubContent.h"
#include "hub/Panels/PanelGameplay.h"
#include "hub/Scenes/HubUiKit.h"
#include "framework/UI/UIController.h"

using namespace engine;

namespace {
// Links the level's Update to the timing loop: cleared before each load request, set by the first
// Update of BenchLevel, and polled after every frame.
bool g_firstFrame = false;

// The least a level can be: it shows the gameplay panel when loaded and reports its first Update.
// The other callbacks are empty, so no game's own work enters the measured time.
class BenchLevel : public LevelController {
public:
    ENGINE_TYPE_NAME("Bench.Level")
    void OnGameLoad() override {
        if (auto* ui = UIController::I()) ui->Show<PanelGameplay>();
    }
    void OnGameStart() override {}
    void OnGameWin() override {}
    void OnGameLose() override {}
    void OnGameQuit() override {}
    void Update() override { g_firstFrame = true; }
};

// Builds the scene that stands for a mini-game: camera, level, game controller and one canvas with
// a start button. It runs again on each load, so its own cost is part of the measured time.
void BuildBenchGame(Scene& scene) {
    auto* cam = scene.CreateGameObject("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<Camera>();
    scene.CreateGameObject("Level")->AddComponent<BenchLevel>();
    scene.CreateGameObject("GameController")->AddComponent<GameController>([](GameController& c) {
        c._onGameLoad = GetAsset<VoidEventChannelSO>(ChannelNames::GameLoad);
        c._onGameReload = GetAsset<VoidEventChannelSO>(ChannelNames::GameReload);
    });
    auto* canvas = HubUiKit::Canvas(scene, "Canvas", 0);
    auto* rt = HubUiKit::Stretch(canvas->transform(), "PanelGameplay");
    rt->gameObject()->AddComponent<CanvasGroup>();
    auto* panel = rt->gameObject()->AddComponent<PanelGameplay>();
    HubUiKit::Button(rt, "Start", "Play", HubUiKit::Primary(), {0.5f, 0.5f}, {0, 0}, {520, 150})
        ->onClick.AddListener(panel, &PanelGameplay::PlayGame);
    // Added last, when the panel that OnGameLoad asks for is already in place under the canvas.
    canvas->AddComponent<UIController>();
}

// With no loader in the scene this is false, so a wait on it cannot end before the persistent
// managers are there.
bool Idle() {
    auto* loader = FindObjectOfType<SceneLoader>();
    return loader && !loader->IsLoading();
}
}  // namespace

static void BM_HubToMiniGameFirstFrame(benchmark::State& state) {
    engine::testing::Harness::Options options;
    options.render = false;  // drawing costs the same every frame; the load's own work is measured
    engine::testing::Harness h(options);
    framework::RegisterScenes();
    hub::RegisterScenes();
    SceneManager::Register("Bench.Game", &BuildBenchGame);
    auto* record = GetAsset<MiniGameSO>("Bench.Record");
    record->gameName = "Bench Game";
    record->containWebCam = false;
    auto* so = GetAsset<GameplaySO>("Bench.Game");
    so->sceneReference = "Bench.Game";
    record->sceneData = so;

    // The managers come first, because the hub is then requested through an event channel and Idle
    // needs their loader. The wait also asks for the selection panel, as an idle loader alone does
    // not show that the hub is up.
    h.LoadScene(SceneNames::PersistentManagers);
    GetAsset<LoadEventChannelSO>(ChannelNames::LoadGameplay)->RaiseEvent(GetAsset<GameplaySO>(SceneNames::Hub), false, true);
    h.RunUntil([] { return Idle() && FindObjectOfType<PanelSelectMiniGames>(); });

    for (auto _ : state) {
        g_firstFrame = false;
        auto start = std::chrono::steady_clock::now();
        GamePlayManager::I()->LoadGame(record);
        int frames = 0;
        // At most 600 frames are run, so a level that never updates ends the pass instead of
        // hanging the benchmark.
        while (!g_firstFrame && frames < 600) {
            h.RunFrames(1);
            ++frames;
        }
        auto end = std::chrono::steady_clock::now();
        // With UseManualTime the library counts only what is given here, in seconds, so the return
        // to the hub below stays out of the result.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Overwritten in each pass, so the reported figure is the frame count of the last one.
        state.counters["frames"] = frames;
        // Back to the hub, outside the timing.
        GamePlayManager::I()->QuitGame(true);
        // The next pass must start from the same state as the first, with the hub open and the
        // loader at rest.
        h.RunUntil([] { return Idle() && FindObjectOfType<PanelSelectMiniGames>(); });
    }
}
BENCHMARK(BM_HubToMiniGameFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
