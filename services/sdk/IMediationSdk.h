#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/events/Multicast.h"

namespace sdk {

// The ad mediation SDK: interstitial, rewarded, banner and MREC units by unit id.
struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;
};
struct MaxErrorInfo {
    int code = 0;
    std::string message;
};
struct MaxReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };
using AdViewPosition = BannerPosition;

struct MaxFullScreenEvents {
    engine::Multicast<std::string, MaxAdInfo> OnAdLoadedEvent;
    engine::Multicast<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    engine::Multicast<std::string, MaxAdInfo> OnAdDisplayedEvent;
    engine::Multicast<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
    engine::Multicast<std::string, MaxAdInfo> OnAdClickedEvent;
    engine::Multicast<std::string, MaxAdInfo> OnAdHiddenEvent;
    engine::Multicast<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    engine::Multicast<std::string, MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;  // rewarded only
};
struct MaxAdViewEvents {
    engine::Multicast<std::string, MaxAdInfo> OnAdLoadedEvent;
    engine::Multicast<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    engine::Multicast<std::string, MaxAdInfo> OnAdClickedEvent;
    engine::Multicast<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    engine::Multicast<std::string, MaxAdInfo> OnAdExpandedEvent;
    engine::Multicast<std::string, MaxAdInfo> OnAdCollapsedEvent;
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    engine::Multicast<> OnSdkInitializedEvent;
    MaxFullScreenEvents Interstitial, Rewarded, AppOpen;
    MaxAdViewEvents Banner, MRec;

    virtual void SetPauseAppInBackground(bool) {}  // iOS only
    virtual void SetInvokeEventsOnMainThread(bool) {}
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position,
                              const std::map<std::string, std::string>& extras, engine::Color background,
                              float width) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void UpdateBannerPosition(const std::string& unit, BannerPosition position) = 0;

    virtual void CreateMRec(const std::string& unit, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;
    virtual void UpdateMRecPosition(const std::string& unit, AdViewPosition position) = 0;
    virtual void UpdateMRecPosition(const std::string& unit, float xDp, float yDp) = 0;
    virtual float GetScreenDensity() const = 0;
};

}  // namespace sdk
