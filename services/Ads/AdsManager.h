#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "engine/persist/DateTime.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "services/Ads/Rules/InterstitialDecision.h"
#include "services/Ads/Rules/OnceAction.h"
#include "services/Ads/Rules/RewardRequest.h"
#include "services/Ads/TypeAds.h"
#include "services/sdk/IMediationSdk.h"

// The one facade through which the game asks for ads. Drives the mediation
// network's interstitial, rewarded, MREC and banner units, hands requests to the
// second network when the mediation ad is not loaded, keeps the capping clock,
// the gates and the counters, and reports the ad funnel and revenue.
class AdsManager : public engine::Behaviour, public IAdsManager {
public:
    ENGINE_TYPE_NAME("AdsManager")
    static inline engine::Ref<AdsManager> Instance;
    static inline engine::Multicast<> OnShowMREC;
    static inline engine::Multicast<bool> OnPrepareShowLoopIntersAds;

    // Editor values of the "Services" template.
    TypeAds _typeAds = TypeAds::Inters | TypeAds::Rewarded | TypeAds::Mrec | TypeAds::Banner;
    bool _isShowBannerOnLoad = false;
    sdk::BannerPosition _defaultBannerPosition = sdk::BannerPosition::BottomCenter;
    sdk::AdViewPosition _defaultMRECPosition = sdk::AdViewPosition::Centered;
    bool _isUseAdmobIntersBackFill = true;
    bool _isUseAdmobRewardBackFill = true;

    // Unit identifiers (configuration).
    static constexpr const char* BannerAdUnitId = "3c7f0e2a9b1d4c65";
    static constexpr const char* InterstitialAdUnitId = "a41e8d07c2b9f356";
    static constexpr const char* RewardedAdUnitId = "5d09b3e7a16c2f48";
    static constexpr const char* AppOpenAdUnitID = "e2b6c18f04a7d953";
    std::string MrecAdUnitId() const;

    // Requests. actionDone runs exactly once when the request is over.
    void ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping = false);
    // callBack runs at most once, when the reward is earned, and not once owner
    // (when given) or the scene of the request is gone.
    void ShowRewarded(std::function<void()> callBack, const std::string& placement,
                      const engine::Object* owner = nullptr);
    void ShowAOA(bool isFirstTime) override;
    bool IsCanShowAOA() override;
    bool IsCanShowAOAInGame();
    bool IsEnoughCappingAOA();

    int CountOpenGame() override;
    void SetCountOpenGame(int value);
    static bool IsCanShowInterAds();
    static void SetIsCanShowInterAds(bool value);
    static bool IsRemoveAds();
    static void RemoveAds();
    static void ResetRemoveAds();

    bool IsCanShowAOAWhenBackToGame() const { return _isCanShowAOAWhenBackToGame; }
    void SetIsCanShowAOAWhenBackToGame(bool v) { _isCanShowAOAWhenBackToGame = v; }
    bool IsMrecLoaded() const { return _isMrecLoaded; }
    bool IsMrecShow = false;
    // Never closed: no value (the first capping test passes).
    std::optional<engine::DateTime> TimeCloseAOA;

    // Banner (the native overlay banner) and the one mediation MREC.
    void ShowBanner();
    void HideBanner();
    void ShowMRec(engine::Vector2 pixelPosition);
    void ShowMRec();
    void ShowMRec(sdk::AdViewPosition position);
    void HideMRec();
    engine::Vector2 GetMRecPixelSize();
    void CreateMRec();
    // Moves the MREC to bottom centre and shows it, without the switch (bottom cycle).
    void ShowMRecBottomDirect();

    void Init();
    void TryToReInit();
    static bool CheckInternet();
    void ShowMessage(const std::string& msg);

    void LoadInterstitial();
    void LoadRewardedAd();

    // Inspection.
    float TimeCloseAds() const { return _timeCloseAds; }
    int InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return _rewardedRetryAttempt; }
    bool IsShowLoadingBackToGame() const { return _isShowLoadingBackToGame; }
    bool IsRewardedLoaded() const { return _isRewardedLoaded; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    sdk::IMediationSdk& Sdk() const;
    void OnSdkInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpMrec();
    void CreateBanner();
    void OnAdRevenuePaidEvent(std::string unit, sdk::MaxAdInfo info);

    void OnInterstitialLoaded(std::string unit, sdk::MaxAdInfo info);
    void OnInterstitialLoadFailed(std::string unit, sdk::MaxErrorInfo error);
    void OnInterstitialDisplayed(std::string unit, sdk::MaxAdInfo info);
    void OnInterstitialDisplayFailed(std::string unit, sdk::MaxErrorInfo error, sdk::MaxAdInfo info);
    void OnInterstitialClicked(std::string unit, sdk::MaxAdInfo info);
    void OnInterstitialHidden(std::string unit, sdk::MaxAdInfo info);

    void OnRewardedLoaded(std::string unit, sdk::MaxAdInfo info);
    void OnRewardedLoadFailed(std::string unit, sdk::MaxErrorInfo error);
    void OnRewardedDisplayed(std::string unit, sdk::MaxAdInfo info);
    void OnRewardedDisplayFailed(std::string unit, sdk::MaxErrorInfo error, sdk::MaxAdInfo info);
    void OnRewardedClicked(std::string unit, sdk::MaxAdInfo info);
    void OnRewardedHidden(std::string unit, sdk::MaxAdInfo info);
    void OnRewardedReceived(std::string unit, sdk::MaxReward reward, sdk::MaxAdInfo info);

    void OnMrecLoaded(std::string unit, sdk::MaxAdInfo info);
    void OnMrecLoadFailed(std::string unit, sdk::MaxErrorInfo error);
    void Ignore(std::string, sdk::MaxAdInfo) {}
    void IgnoreError(std::string, sdk::MaxErrorInfo) {}

    engine::Routine IE_ShowLoadingBackToGame();
    float Now() const;
    void EndInterstitial();

    OnceAction _callBackInters;
    RewardRequest _callBackReward;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    std::optional<engine::DateTime> _timeStartPause;
    float _timeCloseAds = -999.0f;
    bool _isCanShowAOAWhenBackToGame = true;
    bool _isMrecLoaded = false;  // the current MREC view holds an ad (false from its creation until it fills)
    std::string _intersPlacement, _rewardPlacement;
    bool _isShowLoadingBackToGame = false;
    bool _isRewardedLoaded = false;
    bool _isRewardedShowing = false;
    bool _isCallInit = false;
    bool _isSetUp = false;
    sdk::IMediationSdk* _subscribed = nullptr;
};
