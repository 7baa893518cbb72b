/*
 * Turns method names and JSON arguments into the state of a native-ad zone at the bottom of the
 * screen. Call updates the state and then runs Sync, which redraws the zone through
 * PlaceholderAdPresenter. Loads are answered later with JSON texts passed to the message callback.
 */
#include "services/sdk/LocalNativeOverlay.h"

#include "services/sdk/PlaceholderAdPresenter.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ScreenMetrics.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

LocalNativeOverlay::LocalNativeOverlay(std::function<void(const std::string&)> onMessage)
    : _onMessage(std::move(onMessage)) {}

// A name that matches no branch changes no state and only redraws.
void LocalNativeOverlay::Call(const std::string& method, const nlohmann::json& args) {
    ThrowIfScripted(("NativeOverlay." + method).c_str());
    if (method == "setupLayout") {
        _setUp = true;
    } else if (method == "setZone") {
        // The value is the second argument, in pixels. A missing or non-numeric one leaves the old
        // height in place.
        if (args.size() > 1 && args[1].is_number()) _zoneHeight = args[1].get<int>();
    } else if (method == "setZoneView") {
        if (args.size() > 1 && args[1].is_boolean()) _zoneVisible = args[1].get<bool>();
    } else if (method == "showNativeAd") {
        _shown = true;
    } else if (method == "hideNativeAd") {
        _shown = false;
    } else if (method == "loadNativeAd") {
        ++_loads;
        auto& n = ServicesSettings::Current().nativeOverlay;
        // Copied so that the answer uses the settings as they were when the load was requested.
        auto cfg = n;
        MainThreadQueue::Get().PostDelayed(n.loadDelaySeconds, _life.Watch(), [this, cfg] {
            // Without a callback the load is still counted but nothing is reported.
            if (!_onMessage) return;
            if (cfg.failLoads) {
                _onMessage(nlohmann::json{{"eventName", "AdFailedToLoad"}, {"errorCode", "3"}, {"message", "No fill"}}
                               .dump());
                return;
            }
            _onMessage(nlohmann::json{{"eventName", "AdLoaded"}}.dump());
            // Visibility is tested when the load completes, so showing the ad afterwards does not
            // send a PaidEvent for that load.
            if (_shown && _zoneVisible)
                _onMessage(nlohmann::json{{"eventName", "PaidEvent"},
                                          {"valueMicros", cfg.valueMicros},
                                          {"currencyCode", cfg.currencyCode},
                                          {"precisionType", cfg.precisionType},
                                          {"errorCode", ""},
                                          {"message", ""}}
                               .dump());
        });
    }
    Sync();
}

// Converts pixels to dp. On a 1080 x 1920 px screen at density 2, a zone of 150 px is 540 x 75 dp
// and starts at y = (1920 - 150) / 2 = 885.
void LocalNativeOverlay::Sync() {
    float d = ServicesSettings::Current().ads.screenDensity;
    PlaceholderAdPresenter::Box b;
    b.label = "NATIVE";
    b.sizeDp = {static_cast<float>(ScreenMetrics::WidthPx()) / d, static_cast<float>(_zoneHeight) / d};
    b.positionDp = {0, static_cast<float>(ScreenMetrics::HeightPx() - _zoneHeight) / d};
    // All three conditions are needed, so the ad stays hidden until the zone has a height, even if
    // it was shown earlier.
    b.visible = _shown && _zoneVisible && _zoneHeight > 0;
    PlaceholderAdPresenter::Get().SetBox("native_zone", b);
}

}  // namespace sdk
