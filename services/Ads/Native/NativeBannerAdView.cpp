/*
 * Configures the native overlay banner and requests its ads through NativeBannerController's
 * plugin calls. Init stores the settings, and both it and SetConversionData lead to the check that
 * opens the zone. The first accepted conversion data fixes the organic flag in PlayerPrefs, while
 * a coroutine repeats the ad request as long as the component is enabled.
 */
#include "services/Ads/Native/NativeBannerAdView.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/persist/PlayerPrefs.h"
#include "services/Ads/Native/NativeBannerController.h"
#include "services/Analytics/OrganicDecision.h"
#include "services/sdk/ScreenMetrics.h"

void NativeBannerAdView::Init(const std::string& adUnitId, bool onOff, double size, long long refreshTime,
                              long long timeCapping) {
    _adUnitID = adUnitId;
    _bannerNativeOnOff = onOff;
    _bannerNativeSize = size;
    _bannerNativeRefreshTime = refreshTime;
    _bannerNativeTimeCapping = timeCapping;
    CheckEnableNativeBanner();
}

// Activation is one-way: once active, later calls return early and send no zone update. The user
// counts as organic until a stored 0 says otherwise, so the zone stays hidden before conversion
// data arrives.
void NativeBannerAdView::CheckEnableNativeBanner() {
    if (_isNativeBannerActive) return;
    bool paid = engine::PlayerPrefs::GetInt(PrefIsOrganic, 1) == 0;
    bool active = _bannerNativeOnOff && paid;
    if (active) _isNativeBannerActive = true;
    ZoneUpdate(active);
}

void NativeBannerAdView::ZoneUpdate(bool visible) {
    auto* c = NativeBannerController::I.get();
    if (!c) return;
    int height = ZoneHeight(_bannerNativeSize, sdk::ScreenMetrics::HeightPx());
    c->CallPlugin("setZone", nlohmann::json::array({height}));
    c->CallPlugin("setZoneView", nlohmann::json::array({visible}));
}

void NativeBannerAdView::SetConversionData(const std::string& conversionData) {
    try {
        auto data = nlohmann::json::parse(conversionData);
        if (!data.is_object() || !data.contains("af_status")) return;
        // Only the first data with af_status decides. Later data leaves the stored answer alone
        // and merely repeats the enable check.
        if (engine::PlayerPrefs::GetInt(PrefIsChecked, 0) == 0) {
            engine::PlayerPrefs::SetInt(PrefIsChecked, 1);
            engine::PlayerPrefs::SetInt(PrefIsOrganic, OrganicDecision::IsOrganic(data) ? 1 : 0);
            engine::PlayerPrefs::Save();
        }
        CheckEnableNativeBanner();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Failed to process conversion data: ") + ex.what());
    }
}

void NativeBannerAdView::OnEnable() { StartCoroutine(IE_ReloadNative()); }
void NativeBannerAdView::OnDisable() { StopAllCoroutines(); }

engine::Routine NativeBannerAdView::IE_ReloadNative() {
    float refresh = static_cast<float>(std::max<long long>(0, _bannerNativeRefreshTime));
    // Keeps the request spacing across a disable and enable. With a last request at 100 s, a 30 s
    // period and the time now 110 s, it waits 20 s; if the period has already passed, it waits 0.
    co_await engine::WaitForSeconds(std::max(0.0f, _timeRequestNative + refresh - engine::Time::time()));
    while (true) {
        _timeRequestNative = engine::Time::time();
        if (auto* c = NativeBannerController::I.get())
            c->CallPlugin("loadNativeAd", nlohmann::json::array({_adUnitID}));
        // Re-read: a fetch may have changed the period since the loop began.
        co_await engine::WaitForSeconds(static_cast<float>(std::max<long long>(1, _bannerNativeRefreshTime)));
    }
}
