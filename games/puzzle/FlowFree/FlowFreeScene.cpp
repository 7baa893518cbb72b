/*
 * Builds the playable scene in one pass, from the camera and board objects through the HUD to the
 * components that run the game. The order follows the references: the board component takes the
 * HUD bands, the finger and the frame, and the level controller then takes the board and the level
 * label. The hint button and the continue event are wired to the controller last, once it exists.
 * Nothing is returned; the result lives in the scene passed in.
 */
#include "games/puzzle/FlowFree/FlowFreeScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Events/VoidEventListener.h"
#include "games/Shared/MiniGameScene.h"
#include "games/puzzle/FlowFree/BoardManager.h"
#include "games/puzzle/FlowFree/CustomLevelController.h"
#include "games/puzzle/FlowFree/FlowArt.h"
#include "hub/Scenes/HubUiKit.h"

using namespace engine;
using K = HubUiKit;

namespace MiniGames::FlowFree {

namespace {
const char* const kBulb = "\xF0\x9F\x92\xA1";

// Canvas heights of the bands the board keeps clear of: the top bar with the
// level card, and the hint button over the ad zone.
constexpr float kUpperBand = 350;
constexpr float kLowerBand = 430;
}  // namespace

void BuildFlowFreeScene(Scene& scene) {
    using games::MiniGameScene;
    auto* cam = MiniGameScene::Camera(scene, Color::FromHex("#0B132B"));
    MiniGameScene::Controller(scene);

    // The background goes with the camera, which moves to centre the board.
    auto* bg = GameObject::Create("Background", cam->transform());
    // The offset is local to the camera, so the gradient keeps its distance of 10 when the camera
    // moves.
    bg->transform()->set_localPosition({0, 0, 10});
    bg->transform()->set_localScale({10, 10, 1});
    bg->AddComponent<SpriteRenderer>([](SpriteRenderer& r) {
        r.sprite = SpriteFactory::VerticalGradient(108, 192, Color::FromHex("#101A3C"), Color::FromHex("#3C1A6E"));
        // Lower orders draw first: the background at -10, the frame at -5 and the finger marker at
        // 6, above both.
        r.sortingOrder = -10;
    });

    auto* boardGo = scene.CreateGameObject("Board");
    auto* frame = GameObject::Create("Frame", boardGo->transform())->AddComponent<SpriteRenderer>([](SpriteRenderer& r) {
        r.sprite = FlowArt::Tile();
        // Sliced drawing keeps the corners of the tile sprite undistorted at whatever size the
        // frame is given.
        r.drawMode = SpriteDrawMode::Sliced;
        r.color = Color::FromHex("#0A0F26");
        r.sortingOrder = -5;
    });
    auto* finger = scene.CreateGameObject("CircleFinger")->AddComponent<SpriteRenderer>([](SpriteRenderer& r) {
        r.sprite = FlowArt::Circle();
        r.sortingOrder = 6;
    });
    finger->gameObject()->SetActive(false);

    auto panels = MiniGameScene::BuildPanels(scene, "Flow Puzzle", true);
    RectTransform* hud = panels.gameplayRoot;
    // Each band is anchored to its screen edge and shifted inwards by half its height, -175 for
    // the upper 350 and 215 for the lower 430, so it lies against that edge.
    auto* upper = K::Rect(hud, "UpperPanel", {0.5f, 1}, {0, -kUpperBand / 2}, {1080, kUpperBand});
    auto* lower = K::Rect(hud, "LowerPanel", {0.5f, 0}, {0, kLowerBand / 2}, {1080, kLowerBand});
    auto* card = K::Rect(upper, "LevelCard", {0.5f, 0}, {0, 95}, {520, 130});
    K::Card(card, Color(1, 1, 1, 0.95f));
    auto* level = K::Label(card, "Level", "Level 1", 64, K::TextOnLight(), true, {0.5f, 0.5f}, {0, 4}, {480, 100});
    auto* hint = K::Button(lower, "HintButton", "Hint", K::Warning(), {0.5f, 1}, {0, -140}, {420, 150});
    K::Picture(hint->transform(), "Bulb", SpriteFactory::Emoji(kBulb, 128), {0, 0.5f}, {70, 4}, {84, 84});

    auto* board = boardGo->AddComponent<BoardManager>([&](BoardManager& b) {
        b._upperPanel = upper;
        b._lowerPanel = lower;
        b._circleFinger = finger;
        b._frame = frame;
        b._camera = cam->GetComponent<Camera>();
        b._sfxTouch.Reset(MiniGameScene::Cue("FlowFree/SFX_Touch"));
        b._sfxConnect.Reset(MiniGameScene::Cue("FlowFree/SFX_Connect"));
        b._sfxCut.Reset(MiniGameScene::Cue("FlowFree/SFX_Cut"));
    });

    auto* controllerGo = scene.CreateGameObject("LevelController");
    auto* controller = controllerGo->AddComponent<CustomLevelController>([&](CustomLevelController& c) {
        // LoadText may yield no value; the fallback lets the scene finish building in that case.
        c._source = Resources::LoadText("FlowFree/levels.txt").value_or("");
        c._levelTxt = level;
        c._boardManager = board;
        c._onGameComplete = panels.onGameComplete;
    });
    // The click handler holds a Ref and tests it before use, so a click that comes after the
    // controller is gone does nothing.
    Ref<CustomLevelController> target(controller);
    hint->onClick.AddListener([target] {
        if (target) target->ShowPath();
    });
    // The popup's continue builds the next level.
    auto* listener = controllerGo->AddComponent<VoidEventListener>(
        [&](VoidEventListener& l) { l._channel.Reset(panels.onGameContinue); });
    listener->OnEventRaised.AddListener(controller, &CustomLevelController::NextLevel);
}

}  // namespace MiniGames::FlowFree
