/*
 * Builds the whole code lock screen: camera, backdrop, lock, falling code card, three slots,
 * keypad and panels. The views are made first, since the controller's setup callback takes
 * pointers to them. From then on control runs by two routes: a keypad button calls EntryKey on the
 * controller, and the continue event of the panels calls NextLevel. The completion event goes the
 * other way, from the controller to the panels.
 */
#include "games/puzzle/Locker/LockerScene.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Events/VoidEventListener.h"
#include "games/Shared/MiniGameScene.h"
#include "games/puzzle/Locker/CustomLevelController.h"
#include "hub/Panels/PopupComplete.h"
#include "hub/Scenes/HubUiKit.h"

using namespace engine;
using K = HubUiKit;

namespace MiniGames::Locker {

namespace {
const char* const kLocked = "\xF0\x9F\x94\x92";
const char* const kUnlocked = "\xF0\x9F\x94\x93";
const char* const kKey = "\xF0\x9F\x94\x91";
}  // namespace

void BuildLockerScene(Scene& scene) {
    using games::MiniGameScene;
    MiniGameScene::Camera(scene, Color::FromHex("#14213D"));
    MiniGameScene::Controller(scene);

    auto* canvasGo = K::Canvas(scene, "GameCanvas", 0);
    Transform* canvas = canvasGo->transform();
    K::Fill(K::Stretch(canvas, "Background"), Color::white(),
            SpriteFactory::VerticalGradient(108, 192, Color::FromHex("#14213D"), Color::FromHex("#3A0CA3")))
        ->type = Image::Type::Simple;

    // The lock on a soft halo.
    K::Fill(K::Rect(canvas, "Halo", {0.5f, 0.5f}, {0, 610}, {420, 420}), Color(1, 1, 1, 0.10f),
            SpriteFactory::Circle(256, Color::white()))
        ->type = Image::Type::Simple;
    auto* lockImage = K::Picture(canvas, "Lock", SpriteFactory::Emoji(kLocked, 256), {0.5f, 0.5f}, {0, 610}, {300, 300});
    auto* locker = lockImage->gameObject()->AddComponent<LockerObj>([&](LockerObj& l) {
        l.graphic = lockImage;
        l.sprLock = SpriteFactory::Emoji(kLocked, 256);
        l.sprUnlock = SpriteFactory::Emoji(kUnlocked, 256);
    });

    // The code card that falls while its digits roll.
    auto* codeCard = K::Rect(canvas, "CodeCard", {0.5f, 0.5f}, {0, 340}, {560, 190});
    K::Card(codeCard, Color::white());
    K::Picture(codeCard, "Key", SpriteFactory::Emoji(kKey, 128), {0, 0.5f}, {80, 0}, {96, 96});
    auto* code = K::Label(codeCard, "Code", "000", 140, K::TextOnLight(), true, {0.5f, 0.5f}, {50, 0}, {400, 180});

    // The three slots.
    std::vector<CustomLevelController::InputCode> slots;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = -200, 0 and 200; slots 160 wide leave gaps of 40.
        auto* slot = K::Rect(canvas, "Slot" + std::to_string(i), {0.5f, 0.5f}, {-200.0f + 200.0f * i, 130}, {160, 180});
        K::Card(slot, Color(1, 1, 1, 0.92f), 28.0f);
        auto* line = K::Rect(slot, "Line", {0.5f, 0}, {0, 44}, {90, 14});
        K::Fill(line, K::Accent(), SpriteFactory::RoundedRectangle(64, 14, 7, Color::white()));
        auto* digit = K::Label(slot, "Text", "", 110, K::Primary(), true, {0.5f, 0.5f}, {0, 0}, {150, 170});
        // A slot starts empty, with its line shown and its digit hidden; ShowSlots swaps the two
        // once it is entered.
        digit->gameObject()->SetActive(false);
        // Pushed from left to right, since ShowSlots pairs views with rule slots by index; three
        // views match the controller's _rules{3}.
        slots.push_back({line->gameObject(), digit});
    }

    auto* controller = scene.CreateGameObject("LevelController")->AddComponent<CustomLevelController>(
        [&](CustomLevelController& c) {
            c._locker = locker;
            c._txtCode = code;
            // With the card as root, the key picture and the label fall together, from 500 above
            // the card's place at y = 340.
            c._codeRoot = codeCard;
            c._inputCodes = slots;
            c._sfxRandomCode.Reset(MiniGameScene::Cue("Locker/SFX_RandomCode"));
            c._sfxInputCode.Reset(MiniGameScene::Cue("Locker/SFX_InputCode"));
            c._sfxOpen.Reset(MiniGameScene::Cue("Locker/SFX_Open"));
            c._sfxWrong.Reset(MiniGameScene::Cue("Locker/SFX_Wrong"));
        });

    // The keypad: 1-9 in three rows, 0 below.
    Ref<CustomLevelController> target(controller);
    auto key = [&](int digit, Vector2 pos) {
        Color face = digit == 0 ? K::Primary() : K::Secondary();
        auto* b = K::Button(canvas, "Digit" + std::to_string(digit), std::to_string(digit), face, {0.5f, 0.5f}, pos,
                            {180, 180});
        if (auto* label = b->gameObject()->GetComponentInChildren<Text>()) label->fontSize = 96;
        // The handler holds a Ref and tests it, so a press after the controller is gone does
        // nothing.
        b->onClick.AddListener([target, digit] {
            if (target) target->EntryKey(digit);
        });
    };
    // For 5, (5 - 1) % 3 gives column 1 and (5 - 1) / 3 gives row 1, so the key sits at x = 0, y =
    // -320.
    for (int d = 1; d <= 9; ++d) key(d, {-220.0f + 220.0f * ((d - 1) % 3), -110.0f - 210.0f * ((d - 1) / 3)});
    // One row step of 210 below the 7-8-9 row at y = -530.
    key(0, {0, -740});

    auto panels = MiniGameScene::BuildPanels(scene, "Code Lock", true);
    // IE_GameWin raises this channel; left unset, a win would raise no event at all.
    controller->_onGameComplete.Reset(panels.onGameComplete);
    // The popup's continue builds the next code.
    auto* listener = controller->gameObject()->AddComponent<VoidEventListener>(
        [&](VoidEventListener& l) { l._channel.Reset(panels.onGameContinue); });
    listener->OnEventRaised.AddListener(controller, &CustomLevelController::NextLevel);
}

}  // namespace MiniGames::Locker
