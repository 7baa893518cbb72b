/*
 * Builds the catalogue screen in code: a camera, two persistent data objects, and one canvas
 * holding the panel, the settings popup and the toast. Creation order matters twice: later
 * siblings draw over earlier ones, and a part must exist before its pointer is handed to the
 * panel. Catalogue cells come from a separate builder, passed to the panel as a Prefab. The
 * panel's Init hangs on an onStart event instead of being called here.
 */
#include "hub/Scenes/HubScene.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hub/Catalogue/MiniGameDataManager.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Catalogue/PanelSelectMiniGames.h"
#include "hub/Catalogue/UIMiniGame.h"
#include "hub/Panels/PanelMessage.h"
#include "hub/Panels/PopupSetting.h"
#include "hub/Scenes/HubNames.h"
#include "hub/Scenes/HubUiKit.h"
#include "hub/Scenes/StartInvoker.h"
#include "framework/UI/UIController.h"

using namespace engine;
using K = HubUiKit;

namespace {
const char* const kHeart = "\xE2\x9D\xA4\xEF\xB8\x8F";
const char* const kGear = "\xE2\x9A\x99\xEF\xB8\x8F";
const char* const kFire = "\xF0\x9F\x94\xA5";
const char* const kSparkles = "\xE2\x9C\xA8";

// A 150 x 64 pill placed from the parent's top-left corner. The icon covers x 10 to 50 and the
// text box 45 to 145, which is why the text sits 20 right of centre. It takes no raycasts, so a
// press on it reaches the cell behind.
GameObject* Badge(Transform* parent, const char* name, const std::string& text, Color color, Vector2 pos,
                  const char* emoji) {
    auto* rt = K::Rect(parent, name, {0, 1}, pos, {150, 64});
    K::Fill(rt, color, SpriteFactory::RoundedRectangle(96, 96, 32, Color::white()))->raycastTarget = false;
    K::Picture(rt, "Icon", SpriteFactory::Emoji(emoji, 128), {0, 0.5f}, {30, 0}, {40, 40});
    K::Label(rt, "Text", text, 30, K::TextOnDark(), true, {0.5f, 0.5f}, {20, 0}, {100, 60});
    return rt->gameObject();
}

PopupSetting* BuildSettingsPopup(Transform* canvas) {
    auto* root = K::Stretch(canvas, "PopupSetting");
    K::Fill(root, Color(0, 0, 0, 0.6f));
    auto* card = K::Rect(root, "Card", {0.5f, 0.5f}, {0, 260}, {900, 820});
    K::Card(card, Color::white());
    K::Label(card, "Title", "SETTINGS", 84, K::TextOnLight(), true, {0.5f, 1}, {0, -110}, {800, 120});
    K::Picture(card, "Icon", SpriteFactory::Emoji(kGear, 160), {0.5f, 0.5f}, {0, 60}, {200, 200});
    K::Label(card, "Body", "Merrowfest", 40, K::TextOnLight(), false, {0.5f, 0.5f}, {0, -110}, {800, 60});
    auto* close = K::Button(card, "CloseButton", "Close", K::Primary(), {0.5f, 0}, {0, 130}, {520, 150});
    auto* popup = root->gameObject()->AddComponent<PopupSetting>([](PopupSetting& p) { p._timeDelayHide = 0.1f; });
    close->onClick.AddListener(popup, &PopupSetting::Close_OnClick);
    // Hidden only after everything is wired; the returned pointer lets the panel reach the
    // inactive popup.
    root->gameObject()->SetActive(false);
    return popup;
}
}  // namespace

void BuildMiniGameCell(GameObject& root) {
    // The plain transform is replaced first, because every child below is parented to this
    // RectTransform.
    auto* rt = root.ReplaceTransform<RectTransform>();
    root.set_layer(LayerMask::NameToLayer("UI"));
    rt->set_sizeDelta({472, 560});
    auto* face = K::Card(rt, Color::white());
    // Measured from the cell's top, the thumbnail covers 36 to 436 and the name box 444 to 544 of
    // the 560, so resizing one means moving the other.
    auto* thumb = K::Rect(rt, "Thumbnail", {0.5f, 1}, {0, -236}, {440, 400});
    auto* thumbImage = thumb->gameObject()->AddComponent<Image>([](Image& i) { i.raycastTarget = false; });
    auto* name = K::Label(rt, "Name", "", 40, K::TextOnLight(), true, {0.5f, 0}, {0, 66}, {440, 100});
    auto* newBadge = Badge(rt, "New", "NEW", K::Success(), {100, -60}, kSparkles);
    // 76 below the first badge: 64 of height plus a 12 px gap, so both can show at once.
    auto* hotBadge = Badge(rt, "Hot", "HOT", K::Primary(), {100, -136}, kFire);
    // A button inside the cell's button. It is created after the face and keeps its circle as a
    // raycast target, so a press here goes to the heart and not to the cell.
    auto* heartRt = K::Rect(rt, "Favorite", {1, 1}, {-70, -70}, {120, 120});
    K::Fill(heartRt, Color(1, 1, 1, 0.9f), SpriteFactory::Circle(120, Color::white()));
    K::Picture(heartRt, "Heart", SpriteFactory::Emoji(kHeart, 128), {0.5f, 0.5f}, {0, 0}, {72, 72});
    auto* heart = heartRt->gameObject()->AddComponent<Button>();
    auto* button = root.AddComponent<Button>([face](Button& b) { b.targetGraphic = face; });
    root.AddComponent<UIMiniGame>([&](UIMiniGame& c) {
        c._thumbnailImage = thumbImage;
        c._gameNameText = name;
        c._newObj = newBadge;
        c._hotObj = hotBadge;
        c._favorButton = heart;
        c._button = button;
    });
}

void BuildHubScene(Scene& scene) {
    auto* camGo = scene.CreateGameObject("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->transform()->set_position(Vector3(0, 0, -10));
    camGo->AddComponent<Camera>([](Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 9.6f;
        c.backgroundColor = Color::FromHex("#2B2D42");
    });

    // The catalogue data lives across scene loads; a later copy removes itself.
    scene.CreateGameObject("MiniGamesConfig")->AddComponent<MiniGamesConfig>([](MiniGamesConfig& c) {
        c._isPersistent = true;
        c._onFavoriteGamesChanged = GetAsset<VoidEventChannelSO>(HubNames::FavoriteGamesChanged);
    });
    scene.CreateGameObject("MiniGameDataManager")->AddComponent<MiniGameDataManager>([](MiniGameDataManager& m) {
        m._isPersistent = true;
        m._onSkinChanged = GetAsset<SkinEventChanelSO>(HubNames::SkinChanged);
    });

    auto* canvas = K::Canvas(scene, "HubCanvas", 0);
    auto* panelRt = K::Stretch(canvas->transform(), "PanelSelectMiniGames");
    panelRt->gameObject()->AddComponent<CanvasGroup>();
    // Fill sets any sprite to Sliced; the gradient has no corners to keep and must stretch as a
    // whole, so the type is put back to Simple.
    K::Fill(panelRt, Color::white(),
            SpriteFactory::VerticalGradient(108, 192, Color::FromHex("#5A189A"), Color::FromHex("#2B2D42")))
        ->type = Image::Type::Simple;

    // The scrolling catalogue below the top bar, clear of the bottom ad zone.
    auto* view = K::Stretch(panelRt, "ScrollView");
    // The insets equal the heights of the top bar (160) and the ad zone (150) built below; change
    // them together.
    view->set_offsetMax({0, -160});
    view->set_offsetMin({0, 150});
    view->gameObject()->AddComponent<RectMask2D>();
    // Fully transparent, yet still a graphic that pointers can hit, so a drag that starts between
    // cells can scroll.
    K::Fill(view, Color(0, 0, 0, 0));
    auto* content = K::Rect(view, "Content", {0.5f, 1}, {0, 0}, {1080, 1600});
    // Replaces the single-point anchor with the parent's whole top edge: the width now follows the
    // view, and offsets of -1600 and 0 make the content 1600 tall, hanging down from the top.
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_offsetMin({0, -1600});
    content->set_offsetMax({0, 0});
    // The two fixed children before the cells: the greeting and its line.
    K::Label(content, "Greeting", "PICK A GAME!", 84, K::TextOnDark(), true, {0.5f, 1}, {0, -110}, {1000, 120});
    K::Label(content, "Subtitle", "Tap a game to play. Your favourites come first.", 40, Color(1, 1, 1, 0.8f), false,
             {0.5f, 1}, {0, -210}, {1000, 60});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>([content, view](ScrollRect& s) {
        s.content = content;
        s.viewport = view;
        s.horizontal = false;
        s.movementType = ScrollRect::MovementType::Elastic;
    });

    // The top bar: title and settings.
    auto* bar = K::Rect(panelRt, "TopBar", {0.5f, 1}, {0, -80}, {1080, 160});
    K::Fill(bar, Color(0.08f, 0.06f, 0.16f, 0.55f));
    // The position passed here is overridden at the end of the chain. With -92 the 800 px box runs
    // from x 48 to 848 of the 1080, so the left-aligned title starts 48 px in.
    K::Label(bar, "Title", "MERROWFEST", 84, K::TextOnDark(), true, {0.5f, 0.5f}, {-40, 0}, {800, 120},
             TextAnchor::MiddleLeft)
        ->rectTransform()
        ->set_anchoredPosition({-92, 0});
    // 48 px of margin plus half the 120 px width: the button covers x 912 to 1032, clear of the
    // title's box.
    auto* settings = K::Button(bar, "SettingsButton", "", K::Accent(), {1, 0.5f}, {-48 - 60, 0}, {120, 120}, kGear);
    // The bottom ad zone's backdrop.
    auto* adZone = K::Rect(panelRt, "AdZone", {0.5f, 0}, {0, 75}, {1080, 150});
    K::Fill(adZone, Color(0.08f, 0.06f, 0.16f, 0.7f));

    // Added after the panel under the same canvas, so it covers the panel, and before the panel's
    // component, which needs the pointer.
    auto* popup = BuildSettingsPopup(canvas->transform());

    auto* panel = panelRt->gameObject()->AddComponent<PanelSelectMiniGames>([&](PanelSelectMiniGames& p) {
        p._miniGameTemplate = Prefab{"MiniGameCell", &BuildMiniGameCell};
        p._miniGameContainer = content;
        p._scrollView = scroll;
        p._popupSetting = popup;
    });
    settings->onClick.AddListener(panel, &PanelSelectMiniGames::SettingOnClick);

    // The toast over everything.
    auto* messageRt = K::Stretch(canvas->transform(), "PanelMessage");
    // This group fills the screen above everything else, so it must not block raycasts or the hub
    // beneath would get no presses. Alpha 0 keeps it unseen at the start.
    messageRt->gameObject()->AddComponent<CanvasGroup>([](CanvasGroup& g) {
        g.interactable = false;
        g.blocksRaycasts = false;
        g.set_alpha(0);
    });
    auto* toast = K::Label(messageRt, "Message", "", 56, Color::white(), true, {0.5f, 0.5f}, {0, 500}, {1000, 120});
    toast->gameObject()->SetActive(false);
    messageRt->gameObject()->AddComponent<PanelMessage>([&](PanelMessage& m) {
        m._messageText = toast;
    });

    canvas->AddComponent<UIController>();
    // The listener is added last, when the container, template, scroll view and popup are already
    // set on the panel.
    canvas->AddComponent<StartInvoker>()->onStart.AddListener(panel, &PanelSelectMiniGames::Init);
}
