/*
 * Builds the ad canvas once in Awake, then copies the presenter's state into it on every
 * LateUpdate. Boxes are synced first and full-screen ads after, so boxes follow their state even
 * with no full-screen ad up. Box views are made on first sight of an id and afterwards only
 * hidden, not destroyed. The one path back to the presenter is the close button, which asks it to
 * close the current ad.
 */
#include "services/sdk/PlaceholderAdView.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/SpriteFactory.h"
#include "services/UI/ServicesUi.h"
#include "services/sdk/PlaceholderAdPresenter.h"
#include "services/sdk/ServicesSettings.h"

using engine::Color;
using engine::Vector2;

namespace sdk {

namespace {
std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string FormatTitle(const std::string& format) {
    // Only this name needs a space put in; "interstitial" simply becomes "INTERSTITIAL".
    if (format == "appopen") return "APP OPEN";
    return Upper(format);
}

bool IsRewarded(const PlaceholderAdPresenter::FullScreen& ad) { return ad.format == "rewarded"; }
}  // namespace

void PlaceholderAdView::Awake() { Build(); }

void PlaceholderAdView::Build() {
    auto* canvas = ServicesUi::ScreenCanvas("PlaceholderAdCanvas", transform(), SortingOrder);
    _root.Reset(canvas->rectTransform());
    engine::Transform* root = canvas->transform();

    // Boxes sit under the full-screen ad.
    auto* boxes = ServicesUi::Stretch("Boxes", root);
    boxes->gameObject()->SetActive(true);

    auto* full = ServicesUi::Stretch("FullScreenAd", root);
    _fullScreen.Reset(full->gameObject());
    // The backdrop takes touches, like the box fills below, so they do not reach the game.
    ServicesUi::Fill(full, Color::FromHex("#101018"), true);

    auto* card = ServicesUi::Rect("Card", full, {0, 40}, {920, 1300});
    ServicesUi::Card(card, Color::FromHex("#2B2D42"));

    auto* badge = ServicesUi::Rect("Badge", card, {0, -90}, {560, 170}, {0.5f, 1.0f});
    ServicesUi::Card(badge, ServicesUi::Warning(), 40.0f);
    _headline.Reset(ServicesUi::Label(ServicesUi::Stretch("Text", badge), "TEST AD", 96, true, ServicesUi::TextDark()));

    auto* format = ServicesUi::Rect("Format", card, {0, -330}, {840, 100}, {0.5f, 1.0f});
    _format.Reset(ServicesUi::Label(format, "", 84, true, ServicesUi::TextLight()));
    auto* placement = ServicesUi::Rect("Placement", card, {0, -440}, {840, 70}, {0.5f, 1.0f});
    _placement.Reset(ServicesUi::Label(placement, "", 40, false, Color::FromHex("#C9CAD9")));

    auto* dial = ServicesUi::Rect("Dial", card, {0, -20}, {320, 320});
    dial->gameObject()->AddComponent<engine::Image>([](engine::Image& i) {
        i.sprite = engine::SpriteFactory::Ring(320, 20, ServicesUi::Secondary());
        i.raycastTarget = false;
    });
    _countdown.Reset(ServicesUi::Label(ServicesUi::Stretch("Number", dial), "", 140, true, ServicesUi::TextLight()));
    auto* status = ServicesUi::Rect("Status", card, {0, -260}, {840, 80});
    _status.Reset(ServicesUi::Label(status, "", 44, false, ServicesUi::TextLight()));

    _close.Reset(ServicesUi::MakeButton("Close", card, {0, 110}, {520, 150}, "CLOSE", ServicesUi::Primary(),
                                        [this] { OnCloseClicked(); }, 56, {0.5f, 0.0f}));
    // Both start hidden; Sync shows them once the presenter has an ad and its countdown is over.
    _close->gameObject()->SetActive(false);
    _fullScreen->SetActive(false);
}

void PlaceholderAdView::LateUpdate() { Sync(); }

void PlaceholderAdView::Sync() {
    SyncBoxes();
    const auto& ad = PlaceholderAdPresenter::Get().Current();
    _fullScreen->SetActive(ad.has_value());
    // The texts and the button keep their last state here, hidden along with their parent.
    if (!ad) return;
    _format->text = FormatTitle(ad->format);
    _placement->text = ad->placement.empty() ? ad->network : ad->network + "  |  " + ad->placement;
    // Rounded up, so 4.2 s left reads 5 and the display does not reach 0 while time remains.
    int seconds = static_cast<int>(std::ceil(ad->Remaining()));
    // With autoClose on, the presenter closes the ad in the same update that ends the countdown,
    // so the finished texts and the button are normally seen only with autoClose off.
    bool done = ad->countdownDone;
    _countdown->text = done ? (IsRewarded(*ad) ? "\u2713" : "0") : std::to_string(seconds);
    if (IsRewarded(*ad))
        _status->text = done ? "Reward granted" : "Reward in " + std::to_string(seconds) + " s";
    else
        _status->text = done ? "You can close the ad" : "The ad can be closed in " + std::to_string(seconds) + " s";
    _close->gameObject()->SetActive(ad->Closable());
}

void PlaceholderAdView::SyncBoxes() {
    const auto& boxes = PlaceholderAdPresenter::Get().Boxes();
    float density = ServicesSettings::Current().ads.screenDensity;
    auto* canvas = GetComponentInChildren<engine::Canvas>();
    // Canvas units per pixel depend on this factor; without a canvas one unit is taken as one
    // pixel.
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    for (const auto& [id, box] : boxes) {
        // References into a std::map stay valid when other boxes are added.
        auto& view = _boxes.count(id) ? _boxes[id] : MakeBox(id);
        if (!view.rect) continue;
        view.rect->gameObject()->SetActive(box.visible);
        if (!box.visible) continue;
        // From dp to pixels to canvas units: at density 3 and scale 1.5, a width of 300 dp is 900
        // px and then 600 units.
        Vector2 px = box.positionDp * density / scale, size = box.sizeDp * density / scale;
        view.rect->set_sizeDelta(size);
        // Box positions grow downwards from the top, while canvas y grows upwards, hence the minus
        // sign.
        view.rect->set_anchoredPosition({px.x, -px.y});
        std::string kind = box.label == "MREC" ? "MREC 300 \u00d7 250" : box.label;
        view.label->text = "TEST AD\n" + kind;
        // By height in canvas units: at density 3 and scale 1.5, 250 dp gives 500 and the large
        // font, 50 dp gives 100 and the small one.
        view.label->fontSize = size.y >= 200 ? 64 : 40;
    }
    // Hides views whose id the presenter does not hold.
    for (auto& [id, view] : _boxes)
        if (!boxes.count(id) && view.rect) view.rect->gameObject()->SetActive(false);
}

PlaceholderAdView::BoxView& PlaceholderAdView::MakeBox(const std::string& id) {
    auto& view = _boxes[id];
    // Placed under "Boxes" rather than the root, so a box made later still lies below the
    // full-screen ad.
    auto* parent = _root->Find("Boxes");
    auto* rt = ServicesUi::Rect("Box_" + id, parent ? parent : _root.get(), {0, 0}, {100, 100}, {0.0f, 1.0f});
    // A tap on a box is an ad click: it does not reach the game under it.
    ServicesUi::Fill(rt, Color::FromHex("#F4F4F8"), true);
    const Color frame = ServicesUi::Secondary();
    const float t = 6.0f;
    struct Edge {
        Vector2 min, max, offMin, offMax;
    };
    // Top, bottom, left and right strips. Each is anchored along one side and offset inwards by t,
    // so the frame stays 6 units thick when the box is resized.
    const Edge edges[] = {{{0, 1}, {1, 1}, {0, -t}, {0, 0}},
                          {{0, 0}, {1, 0}, {0, 0}, {0, t}},
                          {{0, 0}, {0, 1}, {0, 0}, {t, 0}},
                          {{1, 0}, {1, 1}, {-t, 0}, {0, 0}}};
    for (const auto& e : edges) {
        auto* side = ServicesUi::Stretch("Frame", rt);
        side->SetAnchors(e.min, e.max);
        side->set_offsetMin(e.offMin);
        side->set_offsetMax(e.offMax);
        ServicesUi::Fill(side, frame);
    }
    view.rect.Reset(rt);
    view.label.Reset(ServicesUi::Label(ServicesUi::Stretch("Label", rt), "TEST AD", 40, true, ServicesUi::TextDark()));
    return view;
}

void PlaceholderAdView::OnCloseClicked() {
    // CloseCurrent runs the ad's onClosed, which may throw; the ad is already cleared by then.
    // Called without force, it does nothing before the countdown ends.
    try {
        PlaceholderAdPresenter::Get().CloseCurrent();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Ad close call-back failed: ") + ex.what());
    }
}

std::string PlaceholderAdView::HeadlineText() const {
    return _fullScreen && _fullScreen->activeSelf() ? _headline->text : "";
}
std::string PlaceholderAdView::CountdownText() const {
    return _fullScreen && _fullScreen->activeSelf() ? _countdown->text : "";
}
std::string PlaceholderAdView::StatusText() const {
    return _fullScreen && _fullScreen->activeSelf() ? _status->text : "";
}
bool PlaceholderAdView::CloseButtonShown() const {
    // Tests the whole hierarchy, because Sync leaves the button's own flag set when it hides the
    // full-screen panel.
    return _close && _close->gameObject()->activeInHierarchy();
}
bool PlaceholderAdView::BoxShown(const std::string& id) const {
    // An id that has not been drawn yet has no view and counts as not shown.
    auto it = _boxes.find(id);
    return it != _boxes.end() && it->second.rect && it->second.rect->gameObject()->activeSelf();
}

}  // namespace sdk
