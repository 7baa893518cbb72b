/*
 * Imitates a banner by loading after a delay and drawing a box through the placeholder presenter.
 * The methods change flags, and Sync turns flags, size and position into the box, so a change of
 * state that should be seen must be followed by Sync.
 */
#include "services/sdk/LocalBannerView.h"

#include "services/sdk/AdScript.h"
#include "services/sdk/PlaceholderAdPresenter.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ScreenMetrics.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

LocalBannerView::LocalBannerView(std::string unit, AdSize size, AdPosition position)
    : _unit(std::move(unit)), _size(size), _position(position) {
    // One counter for all banners gives each its own box, second_banner_0, then second_banner_1,
    // even when they share a unit.
    static int next = 0;
    _boxId = "second_banner_" + std::to_string(next++);
}

void LocalBannerView::LoadAd(const AdRequest& request) {
    ThrowIfScripted("SecondNetwork.BannerView.LoadAd");
    if (_destroyed) return;
    auto it = request.extras.find("collapsible");
    _collapsible = it != request.extras.end();
    MainThreadQueue::Get().PostDelayed(ServicesSettings::Current().ads.loadDelaySeconds, _life.Watch(), [this] {
        // Checked again because Destroy may have been called during the delay.
        if (_destroyed) return;
        if (AdScript::LoadFills("banner")) {
            _loaded = true;
            // The box is updated before the event, so a handler that calls Hide has the last word.
            Sync();
            OnBannerAdLoaded.Raise();
        } else {
            OnBannerAdLoadFailed.Raise(AdError{3, "No fill"});
        }
    });
}

void LocalBannerView::Show() {
    _visible = true;
    Sync();
}
void LocalBannerView::Hide() {
    _visible = false;
    Sync();
}
void LocalBannerView::Destroy() {
    _destroyed = true;
    PlaceholderAdPresenter::Get().HideBox(_boxId);
}

void LocalBannerView::Sync() {
    float d = ServicesSettings::Current().ads.screenDensity;
    // Pixels divided by density give dp: 1080 px at density 3 is 360 dp.
    float w = _size.width < 0 ? static_cast<float>(ScreenMetrics::WidthPx()) / d : static_cast<float>(_size.width);
    float h = static_cast<float>(_size.height);
    float screenH = static_cast<float>(ScreenMetrics::HeightPx()) / d;
    float screenW = static_cast<float>(ScreenMetrics::WidthPx()) / d;
    PlaceholderAdPresenter::Box b;
    b.label = _size.height >= 250 ? "MREC" : "BANNER";
    b.sizeDp = {w, h};
    bool top = _position == AdPosition::Top || _position == AdPosition::TopLeft || _position == AdPosition::TopRight;
    // On a screen 640 dp high, a 50 dp banner gets y 0 at the top, 295 in the centre and 590 at
    // the bottom.
    float y = top ? 0.0f : (_position == AdPosition::Center ? (screenH - h) * 0.5f : screenH - h);
    b.positionDp = {(screenW - w) * 0.5f, y};
    // _visible starts as true, so a banner appears once loaded without a call to Show, while Hide
    // before the load keeps it off.
    b.visible = _visible && _loaded && !_destroyed;
    PlaceholderAdPresenter::Get().SetBox(_boxId, b);
}

}  // namespace sdk
