/*
 * Declares the second network's local implementation, which keeps request counts beside the
 * interface methods so that callers can check how often something was asked for. Results arrive
 * through the call-backs from the main-thread queue, not from inside the calls, so a caller must
 * be ready to wait a frame or more.
 */
#pragma once
#include <map>

#include "services/sdk/ISecondAdSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// The second ad network's local stand-in: loads answer after the configured
// delay, with the fill rate or scripted failures; ads are placeholder ads.
class LocalSecondAdSdk : public ISecondAdSdk {
public:
    void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) override;
    void Initialize(std::function<void(std::optional<InitializationStatus>)> done) override;
    void LoadInterstitialAd(const std::string& unit, const AdRequest& request, FullScreenLoadCallback done) override;
    void LoadRewardedAd(const std::string& unit, const AdRequest& request, FullScreenLoadCallback done) override;
    void LoadAppOpenAd(const std::string& unit, const AdRequest& request, FullScreenLoadCallback done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) override;
    void LoadNativeAd(const std::string& unit,
                      std::function<void(std::shared_ptr<NativeAd>, std::optional<AdError>)> done) override;
    void OpenAdInspector(std::function<void(std::optional<AdError>)> done) override;

    int initializeCalls() const { return _initializeCalls; }
    // Requests made so far for a format: "interstitial", "rewarded", "appopen" or "native". An
    // unknown name gives 0.
    int loadRequests(const std::string& format) const;

private:
    void Load(const std::string& format, const std::string& unit, FullScreenLoadCallback done);
    int _initializeCalls = 0;
    bool _initialized = false;
    std::map<std::string, int> _loadRequests;
    // Its token expires with this object, which makes the queue skip answers still pending.
    Lifeline _life;
};

}  // namespace sdk
