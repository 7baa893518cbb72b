/*
 * Declares the interface through which ads are requested, shown and torn down, with plain structs
 * for what travels back. ISecondAdSdk delivers full-screen and native ads through a completion
 * callback that takes an ad pointer and an optional error, while a banner view is returned at once
 * and loaded afterwards by its own LoadAd. What happens to a full-screen ad or banner later is
 * reported by the Multicast members on that object, so callers subscribe there and not on the SDK.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Multicast.h"

namespace sdk {

// The second ad network's SDK: ad objects loaded by unit id, each with its events.
enum class AdValuePrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
// Takes an int and not the enum, which matches AdValue::Precision, so a received value can be
// passed on without a cast.
const char* AdValuePrecisionName(int precision);

struct AdValue {
    // An amount of 0.02 in the currency is held as 20000.
    long long Value = 0;  // micros of the currency
    std::string CurrencyCode;
    // Holds an AdValuePrecision number; a producer casts the enum to int, and the default 0 equals
    // Unknown.
    int Precision = 0;
};
struct AdError {
    int code = 0;
    std::string message;
    // Code 3 with the message "No fill" gives "Code: 3 Message: No fill".
    std::string ToString() const { return "Code: " + std::to_string(code) + " Message: " + message; }
};
struct ResponseInfo {
    std::string text;
};
struct AdReward {
    std::string Type;
    double Amount = 0;
};
struct AdRequest {
    // LocalBannerView looks here for the key "collapsible" and goes by its presence alone, not by
    // its value.
    std::map<std::string, std::string> extras;
};
struct AdapterStatus {
    std::string state;  // "Ready" or "NotReady"
    std::string description;
};
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

// Interstitial, rewarded and app-open ads.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    engine::Multicast<AdValue> OnAdPaid;
    engine::Multicast<> OnAdImpressionRecorded;
    engine::Multicast<> OnAdClicked;
    engine::Multicast<> OnAdFullScreenContentOpened;
    engine::Multicast<> OnAdFullScreenContentClosed;
    // Also the answer to a Show on an ad that can't be shown: LocalFullScreenAd raises it instead
    // of throwing or returning a result.
    engine::Multicast<AdError> OnAdFullScreenContentFailed;

    // Turns false for good in LocalFullScreenAd after the first Show, so each further showing
    // needs a newly loaded ad.
    virtual bool CanShowAd() const = 0;
    // Rewarded ads grant through onReward; other formats ignore it.
    virtual void Show(std::function<void(AdReward)> onReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
struct AdSize {
    // LocalBannerView replaces a negative width by the screen width in dp.
    int width = 320, height = 50;  // dp; width -1: full width
    bool adaptive = false;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    engine::Multicast<> OnBannerAdLoaded;
    engine::Multicast<AdError> OnBannerAdLoadFailed;
    engine::Multicast<AdValue> OnAdPaid;
    engine::Multicast<> OnAdImpressionRecorded;
    engine::Multicast<> OnAdClicked;
    engine::Multicast<> OnAdFullScreenContentOpened;
    engine::Multicast<> OnAdFullScreenContentClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

// The in-list native ad card's content.
class NativeAd {
public:
    virtual ~NativeAd() = default;
    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    virtual std::string GetAdvertiserText() const = 0;
    // Registers a part of the card as clickable (the object's name).
    virtual bool RegisterClickable(const std::string& part) = 0;
    virtual void Destroy() = 0;
};

using FullScreenLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

class ISecondAdSdk {
public:
    virtual ~ISecondAdSdk() = default;
    // This setter and the next have empty bodies, so an implementation with nothing to switch need
    // not override them.
    virtual void SetiOSAppPauseOnBackground(bool) {}
    virtual void RaiseAdEventsOnUnityMainThread(bool) {}
    virtual void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) = 0;
    // done receives no status when the start failed.
    virtual void Initialize(std::function<void(std::optional<InitializationStatus>)> done) = 0;
    virtual void LoadInterstitialAd(const std::string& unit, const AdRequest& request, FullScreenLoadCallback done) = 0;
    virtual void LoadRewardedAd(const std::string& unit, const AdRequest& request, FullScreenLoadCallback done) = 0;
    virtual void LoadAppOpenAd(const std::string& unit, const AdRequest& request, FullScreenLoadCallback done) = 0;
    // The view comes back before anything is loaded: subscribe to its events first, then call
    // LoadAd, so that no result is missed.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) = 0;
    virtual void LoadNativeAd(const std::string& unit,
                              std::function<void(std::shared_ptr<NativeAd>, std::optional<AdError>)> done) = 0;
    virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> done) = 0;
};

}  // namespace sdk
