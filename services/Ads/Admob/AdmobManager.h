/*
 * Declares a scene object reachable through a static reference, holding the second network's
 * interstitial, rewarded, banner and MREC state side by side. AdsManager calls ShowInterstitial
 * and ShowRewarded when its own network has no ad to give, and passes a call-back through which
 * control returns to it. The full-screen ads, their pending call-backs, placements and retry
 * counters are kept per format, so one format's failure count does not affect the other's.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "services/Ads/Admob/AdmobBannerLoader.h"
#include "services/Ads/Rules/OnceAction.h"
#include "services/Ads/Rules/RewardRequest.h"
#include "services/sdk/ISecondAdSdk.h"

// The second ad network: backfill of the mediation interstitial and rewarded ads,
// the loading scene's "FirsLoad" interstitial, and a collapsible banner and MREC.
class AdmobManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AdmobManager")
    static inline engine::Ref<AdmobManager> Instance;
    static inline engine::Multicast<> OnShowMREC;

    engine::Ref<AdmobBannerLoader> _collapsibleLoader, _mrecLoader;
    // Unlike the two constants below, this id is a mutable member, so it can change at run time
    // and must be read at the moment of use.
    std::string InterstitialAdUnitId = "sn-app-pub-0000000000000000/1000000003";
    static constexpr const char* RewardedAdUnitId = "sn-app-pub-0000000000000000/1000000006";
    static constexpr const char* NormalInterstitialAdUnitId = "sn-app-pub-0000000000000000/1000000007";
    bool _isInterstitialNormal = false;
    bool IsMrecShow = false;
    bool IsMrecLoaded = false;

    void Init();
    void ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping = false);
    bool IsCanShowInterstitial() const;
    void ShowRewarded(std::function<void()> callBack, const std::string& placement,
                      const engine::Object* owner = nullptr);
    static void LogAdRevenueAdmob(const sdk::AdValue& value, const sdk::ResponseInfo* response);

    // The collapsible banner and MREC of this network (no caller in the game).
    void ShowBanner();
    void HideBanner();
    void ShowMREC(sdk::AdPosition position);
    void HideMREC();
    void ChangeInterstitailToNormalID();

    void LoadInterstitial();
    void LoadRewardedAd();

    static bool IsCanShowAOAWhenBackToGame();
    static void SetIsCanShowAOAWhenBackToGame(bool v);

    bool IsInitialized() const { return _isInitialized; }
    float TimeCloseAds() const { return _timeCloseAds; }
    int InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Chooses between two event names by _isInterstitialNormal: false gives imageName, true gives
    // plainName. Both must be non-null, since the result is built as a std::string.
    std::string Event(const char* imageName, const char* plainName) const {
        return _isInterstitialNormal ? plainName : imageName;
    }
    void RegisterInterstitial(const std::shared_ptr<sdk::FullScreenAd>& ad);
    void RegisterRewarded(const std::shared_ptr<sdk::FullScreenAd>& ad);
    void OnCollapsibleLoaded();
    void OnCollapsibleFailed();
    engine::Routine IE_RefreshBanner();
    engine::Routine IE_AutoCloseBanner(float seconds);

    std::shared_ptr<sdk::FullScreenAd> _interstitialAd, _rewardedAd;
    bool _isInitialized = false, _isBannerShowing = false, _isCollapsibleShow = false;
    OnceAction _callBackInters;
    RewardRequest _callBackReward;
    int _interstitialRetryAttempt = 0, _rewardedRetryAttempt = 0;
    // Starts far in the past, so the time since the last ad is large from the outset: at clock
    // value 5 the gap is 5 - (-999) = 1004.
    float _timeCloseAds = -999.0f;
    std::string _intersPlacement, _rewardPlacement;
    sdk::AdPosition _lastMrecPosition = sdk::AdPosition::Bottom;
    bool _mrecCreated = false;
};
