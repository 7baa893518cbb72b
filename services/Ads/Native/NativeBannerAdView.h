#pragma once
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"

// The native overlay banner's zone: its height, a reload on a timer, a pause after
// a click, and visibility only for paid users (its own copy of the decision).
class NativeBannerAdView : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("NativeBannerAdView")
    static constexpr const char* PrefIsChecked = "NativeAdsBannerView_IsCheckedUserOrganic";
    static constexpr const char* PrefIsOrganic = "NativeAdsBannerView_IsUserOrganic";

    void Init(const std::string& adUnitId, bool onOff, double size, long long refreshTime, long long timeCapping);
    void SetConversionData(const std::string& conversionData);
    void CheckEnableNativeBanner();
    // Sends the zone's height and visibility to the plugin.
    void ZoneUpdate(bool visible);

    bool IsNativeBannerActive() const { return _isNativeBannerActive; }
    long long BannerNativeTimeCapping() const { return _bannerNativeTimeCapping; }
    // The zone height in pixels: the share of the screen height.
    static int ZoneHeight(double share, int screenHeightPx) {
        return static_cast<int>(share * static_cast<double>(screenHeightPx));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IE_ReloadNative();
    float _timeRequestNative = -999.0f;
    std::string _adUnitID;
    double _bannerNativeSize = 0;
    long long _bannerNativeRefreshTime = 30;
    long long _bannerNativeTimeCapping = 0;
    bool _bannerNativeOnOff = false;
    bool _isNativeBannerActive = false;
};
