/*
 * Implements a small mini-game and builds its scene in code. The On... methods log their name in
 * calls, then drive the panels through UIController, with the outcome panels following in a
 * coroutine. Register ties the scene builder to a catalogue record, so the hub can open the game
 * like any other. The log is static and nothing here clears it, so entries from an earlier run
 * remain until a test removes them.
 */
#include "tests/hub/TestMiniGame.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/Events/ChannelNames.h"
#include "framework/Manager/MiniGameSO.h"
#include "framework/SceneManagement/GameplaySO.h"
#include "hub/Panels/PanelGameLose.h"
#include "hub/Panels/PanelGameWin.h"
#include "hub/Panels/PanelGameplay.h"
#include "hub/Scenes/HubUiKit.h"
#include "framework/UI/UIController.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;
using K = HubUiKit;

void TestMiniGame::OnGameLoad() {
    calls.push_back("load");
    // The controller may be missing, in which case the call is still logged and only the panel is
    // skipped.
    if (auto* ui = UIController::I()) ui->Show<PanelGameplay>();
}

void TestMiniGame::OnGameReload() {
    calls.push_back("reload");
    if (auto* ui = UIController::I()) ui->Show<PanelGameplay>();
}

void TestMiniGame::OnGameWin() {
    calls.push_back("win");
    // The capture is requested before the coroutine starts, so the request comes ahead of the
    // panel change, which waits 0.5 s.
    if (auto* gc = GameController::I()) gc->CaptureFullScreen(2.0f, 0.0f);
    StartCoroutine(IE_Show(true));
}

void TestMiniGame::OnGameLose() {
    calls.push_back("lose");
    StartCoroutine(IE_Show(false));
}

// Shared by both outcomes: it waits, hides the gameplay panel, then shows the win or the lose
// panel.
engine::Routine TestMiniGame::IE_Show(bool win) {
    co_await WaitForSeconds(0.5f);
    // Looked up after the wait, because the scene's controller may have gone in the meantime.
    auto* ui = UIController::I();
    if (!ui) co_return;
    ui->Hide<PanelGameplay>();
    if (win)
        ui->Show<PanelGameWin>();
    else
        ui->Show<PanelGameLose>();
}

namespace {
// The group starts at alpha 0 and not interactable, so a new panel is invisible and takes no input
// until it is shown. The group is added before the panel component.
template <class P>
P* AddPanel(Transform* canvas, const char* name) {
    auto* rt = K::Stretch(canvas, name);
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>([](CanvasGroup& g) {
        g.set_alpha(0);
        g.interactable = false;
    });
    (void)group;
    return rt->gameObject()->AddComponent<P>();
}

// Builds the camera, the level with its controller, and a canvas with three panels. The buttons
// are handed to their panels through fields, except Start, which is connected directly to
// PlayGame.
void BuildScene(Scene& scene) {
    auto* cam = scene.CreateGameObject("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<Camera>([](Camera& c) {
        c.orthographic = true;
        c.backgroundColor = Color::FromHex("#06D6A0");
    });
    scene.CreateGameObject("Level")->AddComponent<TestMiniGame>();
    MakeGameController(scene);
    auto* canvas = K::Canvas(scene, "Canvas", 0);
    auto* gameplay = AddPanel<PanelGameplay>(canvas->transform(), "PanelGameplay");
    auto* start = K::Button(gameplay->transform(), "Start", "Play", K::Primary(), {0.5f, 0.5f}, {0, 0}, {520, 150});
    start->onClick.AddListener(gameplay, &PanelGameplay::PlayGame);
    gameplay->_backButton =
        K::Button(gameplay->transform(), "Back", "", K::Secondary(), {0, 1}, {110, -110}, {120, 120}, "\xE2\x97\x80");
    auto* win = AddPanel<PanelGameWin>(canvas->transform(), "PanelGameWin");
    win->_homeButton = K::Button(win->transform(), "Home", "Home", K::Secondary(), {0.5f, 0}, {-280, 300}, {480, 150});
    win->_nextButton = K::Button(win->transform(), "Next", "Next", K::Primary(), {0.5f, 0}, {280, 300}, {480, 150});
    auto* lose = AddPanel<PanelGameLose>(canvas->transform(), "PanelGameLose");
    lose->_homeButton = K::Button(lose->transform(), "Home", "Home", K::Secondary(), {0.5f, 0}, {-280, 300}, {480, 150});
    lose->_replayButton =
        K::Button(lose->transform(), "Replay", "Replay", K::Primary(), {0.5f, 0}, {280, 300}, {480, 150});
    // Added last, when the three panels already exist under the canvas.
    canvas->AddComponent<UIController>();
}
}  // namespace

// The scene name is used for the registration, the asset name and the scene reference, and these
// must stay the same for the record to lead to BuildScene. Calling it again fills in the same
// assets.
MiniGameSO* TestMiniGame::Register() {
    SceneManager::Register(kScene, &BuildScene);
    auto* record = GetAsset<MiniGameSO>("Tests.TestMiniGameRecord");
    record->index = 90;
    record->gameName = kName;
    record->containWebCam = false;
    record->thumbnail = "\xF0\x9F\xA7\xAA";
    auto* so = GetAsset<GameplaySO>(kScene);
    so->sceneReference = kScene;
    so->sceneType = GameSceneSO::GameSceneType::MiniGame;
    record->sceneData = so;
    return record;
}
