/*
 * Builds the parts that mini-game scenes share, in code rather than from a scene file. BuildPanels
 * makes one canvas, lays out each panel's widgets under it, and then adds the panel component that
 * receives pointers to those widgets. The registry goes on the canvas last, once the panels exist.
 * Controller and BuildPanels fetch event channels by name, which is how the controller, the popup
 * and the game can meet without knowing each other. The returned Panels holds plain pointers to
 * objects in the scene and owns none of them.
 */
#include "games/Shared/MiniGameScene.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Audio/SoundManager.h"
#include "framework/Events/ChannelNames.h"
#include "hub/Core/GameController.h"
#include "hub/Panels/PanelGameLose.h"
#include "hub/Panels/PanelGameWin.h"
#include "hub/Panels/PanelGameplay.h"
#include "hub/Panels/PanelMessage.h"
#include "hub/Panels/PopupComplete.h"
#include "hub/Scenes/HubNames.h"
#include "hub/Scenes/HubUiKit.h"
#include "framework/UI/UIController.h"

using namespace engine;
using K = HubUiKit;

namespace games {

namespace {
// Emoji written as escaped bytes, so they do not depend on the encoding the compiler assumes for
// the source.
const char* const kHome = "\xF0\x9F\x8F\xA0";
const char* const kBack = "\xE2\xAC\x85\xEF\xB8\x8F";
const char* const kTrophy = "\xF0\x9F\x8F\x86";
const char* const kCamera = "\xF0\x9F\x93\xB7";
const char* const kParty = "\xF0\x9F\x8E\x89";
const char* const kCry = "\xF0\x9F\x98\xA2";
const char* const kStar = "\xE2\xAD\x90";

// A full-screen panel root with its canvas group, shown or hidden. The group
// keeps blocking rays: showing and hiding only set its alpha and interactable,
// and a hidden panel (alpha 0) is skipped by the ray casts anyway.
RectTransform* PanelRoot(Transform* canvas, const char* name, bool shown, CanvasGroup*& group) {
    auto* rt = K::Stretch(canvas, name);
    group = rt->gameObject()->AddComponent<CanvasGroup>([shown](CanvasGroup& g) {
        g.interactable = shown;
        g.blocksRaycasts = true;
        g.set_alpha(shown ? 1.0f : 0.0f);
    });
    return rt;
}

// Call it before making the card: the layer is a sibling of the card and has to lie beneath it.
void Dim(RectTransform* root) { K::Fill(K::Stretch(root, "Dim"), Color(0.05f, 0.03f, 0.12f, 0.72f)); }

void Log(const char* line) { Debug::Log(line); }
}  // namespace

GameObject* MiniGameScene::Camera(Scene& scene, Color background) {
    auto* camGo = scene.CreateGameObject("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->transform()->set_position(Vector3(0, 0, -10));
    // The engine:: prefix is needed: inside this class, plain Camera names the static method, not
    // the component.
    camGo->AddComponent<engine::Camera>([background](engine::Camera& c) {
        c.orthographic = true;
        // This is half the view's height: 2 x 9.6 = 19.2 units, or 1920 px at 100 px a unit.
        c.orthographicSize = 9.6f;
        c.backgroundColor = background;
    });
    return camGo;
}

GameController* MiniGameScene::Controller(Scene& scene) {
    return scene.CreateGameObject("GameController")->AddComponent<GameController>([](GameController& c) {
        c._onGameLoad = GetAsset<VoidEventChannelSO>(ChannelNames::GameLoad);
        c._onGameStart = GetAsset<VoidEventChannelSO>(ChannelNames::GameStart);
        c._onGameWin = GetAsset<VoidEventChannelSO>(ChannelNames::GameWin);
        c._onGameLose = GetAsset<VoidEventChannelSO>(ChannelNames::GameLose);
        c._onGameRevive = GetAsset<VoidEventChannelSO>(ChannelNames::GameRevive);
        c._onGameReload = GetAsset<VoidEventChannelSO>(ChannelNames::GameReload);
        c._onGameQuit = GetAsset<VoidEventChannelSO>(ChannelNames::GameQuit);
        // These two channels carry a bool, unlike the seven above, so they need the other asset
        // type.
        c._onGamePaused = GetAsset<BoolEventChannelSO>(ChannelNames::GamePaused);
        c._onWebCamChanged = GetAsset<BoolEventChannelSO>(ChannelNames::WebCamDisabled);
    });
}

AudioCueSO* MiniGameScene::Cue(const std::string& path) { return Resources::Load<AudioCueSO>(path); }

void MiniGameScene::Play(AudioCueSO* cue) {
    // A null cue is ignored too, so the result of Cue can be passed on unchecked.
    if (auto* sm = SoundManager::I(); sm && cue) sm->PlaySFX(cue);
}

std::vector<MiniGames::WinType> MiniGameScene::Cheers() {
    std::vector<MiniGames::WinType> out;
    // The entries differ only in their text; each takes its sound from the same path.
    for (const char* text : {"AWESOME!", "GREAT JOB!", "BRILLIANT!", "WELL DONE!"}) {
        MiniGames::WinType w;
        w.SfxWin.Reset(Cue("AudioCues/SFX_Win"));
        w.Text = text;
        out.push_back(w);
    }
    return out;
}

MiniGameScene::Panels MiniGameScene::BuildPanels(Scene& scene, const std::string& title, bool chained,
                                                 const GameplayPanelFactory& gameplay) {
    Panels p;
    p.canvas = K::Canvas(scene, "PanelsCanvas", 10);
    Transform* canvas = p.canvas->transform();

    // Gameplay: the top bar with the back button and the game's name.
    CanvasGroup* group = nullptr;
    p.gameplayRoot = PanelRoot(canvas, "PanelGameplay", true, group);
    // The anchor is the canvas's top centre and the position is the bar's middle, so -80 with a
    // height of 160 puts its upper edge flush with the top.
    auto* bar = K::Rect(p.gameplayRoot, "TopBar", {0.5f, 1}, {0, -80}, {1080, 160});
    K::Fill(bar, Color(0.06f, 0.04f, 0.14f, 0.45f));
    // 48 is the left margin and 60 half the button's width, since the position refers to its
    // centre.
    auto* back = K::Button(bar, "BackButton", "", K::Secondary(), {0, 0.5f}, {48 + 60, 0}, {120, 120}, kBack);
    K::Label(bar, "Title", K::Upper(title), 64, K::TextOnDark(), true, {0.5f, 0.5f}, {0, 0}, {760, 120});
    // The factory has to add the component itself and return it. When it returns null, the back
    // button is not handed to any panel and Panels::gameplay stays null.
    p.gameplay = gameplay ? gameplay(*p.gameplayRoot->gameObject()) : p.gameplayRoot->gameObject()->AddComponent<PanelGameplay>();
    if (p.gameplay) p.gameplay->_backButton = back;

    // Win: the photo of the decisive moment in a frame, the likes and the buttons.
    auto* winRoot = PanelRoot(canvas, "PanelGameWin", false, group);
    Dim(winRoot);
    auto* winCard = K::Rect(winRoot, "Card", {0.5f, 0.5f}, {0, 40}, {940, 1460});
    K::Card(winCard, Color::white());
    K::Picture(winCard, "Trophy", SpriteFactory::Emoji(kTrophy, 160), {0.5f, 1}, {-300, -110}, {150, 150});
    K::Picture(winCard, "Party", SpriteFactory::Emoji(kParty, 160), {0.5f, 1}, {300, -110}, {150, 150});
    K::Label(winCard, "Title", "YOU WIN!", 84, K::Success(), true, {0.5f, 1}, {0, -110}, {520, 120});
    auto* frame = K::Rect(winCard, "CaptureFrame", {0.5f, 1}, {0, -600}, {700, 760});
    auto* frameImage = K::Fill(frame, K::Accent(), SpriteFactory::RoundedRectangle(128, 128, 32, Color::white()));
    auto* photo = K::Stretch(frame, "Capture");
    // Insets the photo by 20 on each side, so the 700 x 760 frame shows as a border around a 660 x
    // 720 picture. The upper corner's offset is negative because it is measured inwards from the
    // frame's top right.
    photo->set_offsetMin({20, 20});
    photo->set_offsetMax({-20, -20});
    auto* raw = photo->gameObject()->AddComponent<RawImage>([](RawImage& r) { r.raycastTarget = false; });
    K::Picture(winCard, "Star", SpriteFactory::Emoji(kStar, 128), {0.5f, 0}, {-200, 420}, {72, 72});
    auto* likes = K::Label(winCard, "Likes", "0 LIKES", 56, K::Primary(), true, {0.5f, 0}, {40, 420}, {420, 80});
    // NEXT above the two round buttons, its shadow clear of them.
    auto* next = K::Button(winCard, "NextButton", "Next", K::Success(), {0.5f, 0}, {0, 268}, {520, 150});
    // The round buttons reach from 25 to 165 above the card's bottom (95 ± 70). Next begins at 268
    // - 75 = 193, which leaves 28 for its shadow; move them together.
    auto* home = K::Button(winCard, "HomeButton", "", K::Secondary(), {0.5f, 0}, {-220, 95}, {140, 140}, kHome);
    auto* save = K::Button(winCard, "SaveButton", "", K::Accent(), {0.5f, 0}, {220, 95}, {140, 140}, kCamera);
    // The callback reads the local widget pointers by reference, so the widgets must be built
    // first and the callback must not be kept after this call.
    p.win = winRoot->gameObject()->AddComponent<PanelGameWin>([&](PanelGameWin& w) {
        w._homeButton = home;
        w._nextButton = next;
        w._saveButton = save;
        w._captureRawImage = raw;
        w._imgBgCapture = frameImage;
        w._tmpLike = likes;
    });
    p.win->_onShow.AddListener([] { Log("Win panel shown"); });

    // Lose: a sad face, replay and home.
    auto* loseRoot = PanelRoot(canvas, "PanelGameLose", false, group);
    Dim(loseRoot);
    auto* loseCard = K::Rect(loseRoot, "Card", {0.5f, 0.5f}, {0, 60}, {900, 900});
    K::Card(loseCard, Color::white());
    K::Picture(loseCard, "Face", SpriteFactory::Emoji(kCry, 200), {0.5f, 1}, {0, -190}, {220, 220});
    K::Label(loseCard, "Title", "TRY AGAIN!", 84, K::Failure(), true, {0.5f, 1}, {0, -380}, {800, 120});
    // Replay covers 205 to 355 above the card's bottom and Home 25 to 175, a gap of 30.
    auto* replay = K::Button(loseCard, "ReplayButton", "Replay", K::Primary(), {0.5f, 0}, {0, 280}, {520, 150});
    auto* loseHome = K::Button(loseCard, "HomeButton", "Home", K::Secondary(), {0.5f, 0}, {0, 100}, {520, 150});
    p.lose = loseRoot->gameObject()->AddComponent<PanelGameLose>([&](PanelGameLose& l) {
        l._homeButton = loseHome;
        l._replayButton = replay;
    });
    p.lose->_onShow.AddListener([] { Log("Lose panel shown"); });

    // For a game that does not chain levels, complete and both channel pointers stay null in the
    // result, so check them before use.
    if (chained) {
        // Both channels are fetched before the popup is made, because its callback copies them
        // from p.
        p.onGameComplete = GetAsset<VoidEventChannelSO>(HubNames::GameComplete);
        p.onGameContinue = GetAsset<VoidEventChannelSO>(HubNames::GameContinue);
        auto* popupRoot = K::Stretch(canvas, "PopupComplete");
        // The visible parts sit in this child, while the popup component goes on the root and is
        // given the child as its view.
        auto* view = K::Stretch(popupRoot, "View");
        Dim(view);
        auto* card = K::Rect(view, "Card", {0.5f, 0.5f}, {0, 80}, {880, 760});
        K::Card(card, Color::white());
        K::Picture(card, "Party", SpriteFactory::Emoji(kParty, 200), {0.5f, 1}, {0, -180}, {240, 240});
        K::Label(card, "Title", "LEVEL COMPLETE!", 72, K::Success(), true, {0.5f, 1}, {0, -390}, {820, 110});
        // The stars stand at x = -130, 0 and 130; the middle one is larger (120 against 96) and 20
        // higher.
        for (int i = 0; i < 3; ++i)
            K::Picture(card, "Star" + std::to_string(i), SpriteFactory::Emoji(kStar, 128), {0.5f, 0},
                       {-130.0f + 130.0f * i, i == 1 ? 270.0f : 250.0f}, {i == 1 ? 120.0f : 96.0f, i == 1 ? 120.0f : 96.0f});
        auto* cheer = K::Label(card, "Cheer", "WELL DONE!", 56, K::Accent(), true, {0.5f, 0}, {0, 120}, {820, 90});
        p.complete = popupRoot->gameObject()->AddComponent<MiniGames::PopupComplete>([&](MiniGames::PopupComplete& c) {
            c._view = view->gameObject();
            c._txtWin = cheer;
            c._onGameComplete = p.onGameComplete;
            c._onGameContinue = p.onGameContinue;
            c._winTypes = Cheers();
            c._timeDelayHide = 1.5f;
        });
        p.complete->_onShow.AddListener([] { Log("Level complete shown"); });
    }

    // The toast over everything (the saved-photo message).
    auto* messageRt = K::Stretch(canvas, "PanelMessage");
    // Set up without PanelRoot because this group must let touches through: it covers the whole
    // canvas, and a blocking one would catch taps meant for the panels below while a message
    // shows.
    messageRt->gameObject()->AddComponent<CanvasGroup>([](CanvasGroup& g) {
        g.interactable = false;
        g.blocksRaycasts = false;
        g.set_alpha(0);
    });
    auto* toast = K::Label(messageRt, "Message", "", 56, Color::white(), true, {0.5f, 0.5f}, {0, 500}, {1000, 120});
    // Only the label is switched off; the panel's own object stays active, so the registry's
    // search can still reach it.
    toast->gameObject()->SetActive(false);
    messageRt->gameObject()->AddComponent<PanelMessage>([&](PanelMessage& m) {
        m._messageText = toast;
    });

    // Must stay last: the registry searches its children once, when it is created, so a panel
    // added later would not be found by Show, Hide or Get. The search takes active objects only,
    // which is why PanelRoot hides win and lose through alpha instead of deactivating them.
    p.canvas->AddComponent<UIController>();
    return p;
}

}  // namespace games
