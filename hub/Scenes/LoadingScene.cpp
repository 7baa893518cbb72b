/*
 * Builds the app's first scene in code: a camera, a canvas with the loading view and a hidden
 * birth-year popup, and the MenuController that receives them. BuildLoadingScene creates the
 * widgets first and passes their pointers to the controller last, so the order of construction
 * follows what each component needs. The popup comes from BuildAgePopup, which wires its own
 * buttons and toggle, and the tip texts are read from JSON by LoadTips. Texts left empty here are
 * placeholders for those two components, which hold the label pointers.
 */
#include "hub/Scenes/LoadingScene.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Events/ChannelNames.h"
#include "framework/SceneManagement/GameplaySO.h"
#include "framework/SceneManagement/SceneNames.h"
#include "hub/Loading/MenuController.h"
#include "hub/Loading/UIPopupAgeSelect.h"
#include "hub/Scenes/HubUiKit.h"

using namespace engine;
using K = HubUiKit;

namespace {
// A missing asset, a missing "tips" key or a value that is not an array gives an empty list, and
// entries that are not strings are skipped, so callers must accept zero tips.
std::vector<std::string> LoadTips() {
    std::vector<std::string> tips;
    if (auto j = Resources::LoadJson("Hub/LoadingTips"); j && j->contains("tips") && (*j)["tips"].is_array())
        for (auto& t : (*j)["tips"])
            if (t.is_string()) tips.push_back(t.get<std::string>());
    return tips;
}

// Pairs the popup's root object, which is what gets shown or hidden, with the component that runs
// it.
struct AgePopup {
    GameObject* root;
    UIPopupAgeSelect* popup;
};

// Builds the whole popup under the canvas and returns it inactive. Widgets come first, then the
// component that points at them, then the listeners that need the component.
AgePopup BuildAgePopup(Transform* canvas) {
    auto* root = K::Stretch(canvas, "PopupAgeSelect");
    // Black at 55 percent over the full canvas dims what lies behind the card.
    K::Fill(root, Color(0, 0, 0, 0.55f));
    auto* card = K::Rect(root, "Card", {0.5f, 0.5f}, {0, 280}, {960, 1000});
    K::Card(card, Color::white());
    K::Picture(card, "Cake", SpriteFactory::Emoji("\xF0\x9F\x8E\x82", 160), {0.5f, 1}, {0, -130}, {160, 160});
    K::Label(card, "Title", "YOUR BIRTH YEAR", 72, K::TextOnLight(), true, {0.5f, 1}, {0, -280}, {900, 100});
    // The neighbouring years are smaller and at 45 percent alpha, placed 280 units left and right
    // of the current year so that the middle one stands out.
    auto* prev = K::Label(card, "PrevYear", "", 48, Color(0.11f, 0.11f, 0.17f, 0.45f), false, {0.5f, 0.5f},
                          {-280, 40}, {200, 80});
    auto* current = K::Label(card, "CurrentYear", "", 96, K::Accent(), true, {0.5f, 0.5f}, {0, 40}, {320, 130});
    auto* next = K::Label(card, "NextYear", "", 48, Color(0.11f, 0.11f, 0.17f, 0.45f), false, {0.5f, 0.5f},
                          {280, 40}, {200, 80});
    // Holds Prev, Next and Confirm together, so the popup can reach all three through the single
    // _btnContainer object.
    auto* buttons = K::Rect(card, "Buttons", {0.5f, 0}, {0, 250}, {900, 400});
    auto* left = K::Button(buttons, "Prev", "", K::Secondary(), {0.5f, 1}, {-360, -60}, {120, 120},
                           "\xE2\x97\x80\xEF\xB8\x8F");
    auto* right = K::Button(buttons, "Next", "", K::Secondary(), {0.5f, 1}, {360, -60}, {120, 120},
                            "\xE2\x96\xB6\xEF\xB8\x8F");
    auto* confirm = K::Button(buttons, "Confirm", "Confirm", K::Primary(), {0.5f, 0.5f}, {0, -40}, {520, 150});
    auto* toggleRt = K::Rect(card, "Agree", {0.5f, 0}, {0, 60}, {800, 80});
    auto* box = K::Rect(toggleRt, "Box", {0, 0.5f}, {40, 0}, {64, 64});
    K::Fill(box, K::Secondary(), SpriteFactory::RoundedRectangle(64, 64, 14, Color::white()));
    auto* check = K::Picture(box, "Check", SpriteFactory::Emoji("\xE2\x9C\x94\xEF\xB8\x8F", 128), {0.5f, 0.5f}, {0, 0},
                             {48, 48});
    K::Label(toggleRt, "Text", "I agree to the privacy policy", 36, K::TextOnLight(), false, {0, 0.5f}, {440, 0},
             {700, 70}, TextAnchor::MiddleLeft);
    // The check mark is assigned before the state is set. The toggle starts on, and since its
    // listener is added further down, this first set_isOn does not call the popup.
    auto* toggle = toggleRt->gameObject()->AddComponent<Toggle>([check](Toggle& t) {
        t.graphic = check;
        t.set_isOn(true);
    });
    // The callback captures the local widget pointers by reference, so it is only valid while this
    // function is running.
    auto* popup = root->gameObject()->AddComponent<UIPopupAgeSelect>([&](UIPopupAgeSelect& p) {
        p._tmpCurrentYear = current;
        p._tmpNextYear = next;
        p._tmpPrevYear = prev;
        p._btnContainer = buttons->gameObject();
        p._toggleAgree = toggle;
    });
    left->onClick.AddListener(popup, &UIPopupAgeSelect::Prev_OnClick);
    right->onClick.AddListener(popup, &UIPopupAgeSelect::Next_OnClick);
    confirm->onClick.AddListener(popup, &UIPopupAgeSelect::Confirm_OnClick);
    // The new toggle value is dropped because ToggleAgree_OnClick takes no argument; the popup
    // holds the toggle itself in _toggleAgree.
    toggle->onValueChanged.AddListener([popup](bool) { popup->ToggleAgree_OnClick(); });
    // Switched off only after everything is wired.
    root->gameObject()->SetActive(false);
    return {root->gameObject(), popup};
}
}  // namespace

void BuildLoadingScene(Scene& scene) {
    auto* camGo = scene.CreateGameObject("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->AddComponent<Camera>([](Camera& c) {
        c.orthographic = true;
        c.backgroundColor = Color::FromHex("#2B2D42");
    });
    auto* canvas = K::Canvas(scene, "LoadingCanvas", 0);
    auto* bg = K::Stretch(canvas->transform(), "Background");
    // The small 108 by 192 gradient is stretched over the canvas. Fill returns the image, which
    // lets its type be set in the same statement.
    K::Fill(bg, Color::white(), SpriteFactory::VerticalGradient(108, 192, Color::FromHex("#5A189A"), Color::FromHex("#2B2D42")))
        ->type = Image::Type::Simple;

    auto* loading = K::Stretch(canvas->transform(), "PopupLoading");
    K::Label(loading, "Logo", "MERROWFEST", 110, K::TextOnDark(), true, {0.5f, 0.5f}, {0, 520}, {1000, 160});
    const char* cast[] = {"\xF0\x9F\x8E\xA4", "\xF0\x9F\xA7\xA9", "\xF0\x9F\x8D\xAD", "\xF0\x9F\x90\x94", "\xF0\x9F\x8E\xB9"};
    // Five pictures 180 units apart, starting at -360: x runs -360, -180, 0, 180, 360, centred on
    // the screen. The bound must match the length of cast.
    for (int i = 0; i < 5; ++i)
        K::Picture(loading, "Cast", SpriteFactory::Emoji(cast[i], 128), {0.5f, 0.5f}, {-360.0f + 180.0f * i, 250},
                   {140, 140});
    auto* title = K::Label(loading, "Title", "Loading...", 56, K::TextOnDark(), true, {0.5f, 0}, {0, 560}, {1000, 80});
    auto* tip = K::Label(loading, "Tip", "", 40, Color(1, 1, 1, 0.85f), false, {0.5f, 0}, {0, 460}, {940, 120});
    auto* track = K::Rect(loading, "Bar", {0.5f, 0}, {0, 340}, {900, 48});
    K::Fill(track, Color(0.11f, 0.11f, 0.17f, 1), SpriteFactory::RoundedRectangle(96, 48, 24, Color::white()));
    auto* fillRt = K::Stretch(track, "Fill");
    auto* fill = K::Fill(fillRt, K::Primary(), SpriteFactory::RoundedRectangle(96, 48, 24, Color::white()));
    // The bar grows by fill amount rather than by resizing: the image covers the whole track, and
    // 0 leaves it empty until the controller raises the amount.
    fill->type = Image::Type::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->set_fillAmount(0);

    // Parented to the canvas and not to the loading view, so hiding PopupLoading leaves this line
    // on screen.
    auto* status = K::Label(canvas->transform(), "TopBar", "", 40, Color(1, 1, 1, 0.9f), false, {0.5f, 1}, {0, -100},
                            {1000, 80});
    auto age = BuildAgePopup(canvas->transform());

    auto* hub = GetAsset<GameplaySO>(SceneNames::Hub);
    // A reference the hub asset already holds is kept; the managers asset below has its reference
    // and scene type set on each build.
    if (hub->sceneReference.empty()) hub->sceneReference = SceneNames::Hub;
    auto* managers = GetAsset<GameSceneSO>(SceneNames::PersistentManagers);
    managers->sceneReference = SceneNames::PersistentManagers;
    managers->sceneType = GameSceneSO::GameSceneType::PersistentManagers;
    // Created last, since it takes pointers to the widgets, the popup root and the scene assets
    // prepared above.
    scene.CreateGameObject("MenuController")->AddComponent<MenuController>([&](MenuController& m) {
        m._tmpTopBar = status;
        m._tmpTitleLoading = title;
        m._tmpDesLoading = tip;
        m._imgLoadingFill = fill;
        m._popupAgeSelect = age.root;
        m._popupLoading = loading->gameObject();
        m._nextScene = hub;
        m._managersScene = managers;
        m._loadEventChannelSO = GetAsset<LoadEventChannelSO>(ChannelNames::LoadGameplay);
        m.allTips = LoadTips();
    });
}
