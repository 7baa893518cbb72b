/*
 * Runs the second network's interstitial, rewarded, collapsible banner and MREC ads. Init wires
 * the banner callbacks and starts the first loads; after that the full-screen ads reload
 * themselves when they close or fail. A show call stores the caller's callback and the placement,
 * and the ad's later events use them. Network answers to load requests pass through the
 * main-thread queue before they change members. The app-open flag kept by AdsManager is switched
 * off around full-screen ads, and the native banner stands in when no collapsible one is up.
 */
#include "services/Ads/Admob/AdmobManager.h"

#include <fmt/format.h>

#include "engine/async/Awaitables.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "services/Ads/Admob/AdmobAOAManager.h"
#include "services/Ads/AdsManager.h"
#include "services/Ads/Native/NativeBannerController.h"
#include "services/Ads/Rules/InterstitialDecision.h"
#include "services/Ads/Rules/RetryPolicy.h"
#include "services/Analytics/AnalyticsManager.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

using R = EnumRemoteVariable;

// Without an AdsManager the answer is false, and the setter below does nothing.
bool AdmobManager::IsCanShowAOAWhenBackToGame() {
    auto* a = AdsManager::Instance.get();
    return a && a->IsCanShowAOAWhenBackToGame();
}
void AdmobManager::SetIsCanShowAOAWhenBackToGame(bool v) {
    if (auto* a = AdsManager::Instance.get()) a->SetIsCanShowAOAWhenBackToGame(v);
}

void AdmobManager::Awake() { Instance.Reset(this); }
void AdmobManager::Start() {
    // The stored copy: the fetch has not answered yet.
    InterstitialAdUnitId = RemoteConfigControl::String(R::INTER_IMAGE_AD_UNIT_ID);
    // The loader reads the id when it creates a view, so a view that already exists would keep the
    // old one.
    if (auto* c = _collapsibleLoader.get()) c->_bannerAdUnitId = RemoteConfigControl::String(R::BANNER_AD_UNIT_ID_COLLAPSIBLE);
}
void AdmobManager::OnDestroy() {
    // Only the registered instance clears the reference; one that has since been replaced leaves
    // it alone.
    if (Instance.get() == this) Instance.Reset();
}

// Works once. The callbacks are set before _isInitialized, which releases the waiting banner loop,
// so no banner result of that loop comes too early. No rewarded ad is loaded here; the first
// ShowRewarded asks for one.
void AdmobManager::Init() {
    if (_isInitialized) return;
    engine::Ref<AdmobManager> self(this);
    if (auto* m = _mrecLoader.get())
        m->OnLoadSuccess = [self] {
            if (self) self->IsMrecLoaded = true;
        };
    if (auto* c = _collapsibleLoader.get()) {
        c->OnLoadFail = [self] {
            if (self) self->OnCollapsibleFailed();
        };
        c->OnLoadSuccess = [self] {
            if (self) self->OnCollapsibleLoaded();
        };
    }
    // Must precede LoadInterstitial, which returns at once while this is false.
    _isInitialized = true;
    _lastMrecPosition = sdk::AdPosition::Bottom;
    LoadInterstitial();
    if (auto* aoa = AdmobAOAManager::I.get()) aoa->LoadAd();
}

// --- revenue ---
void AdmobManager::LogAdRevenueAdmob(const sdk::AdValue& value, const sdk::ResponseInfo*) {
    // Single precision, as the network reports it; written with a '.' decimal point.
    float v = static_cast<float>(value.Value) / 1000000.0f;
    // Value counts millionths of a currency unit: 2500 makes v 0.0025. Both reports use this
    // single-precision result.
    double revenue = static_cast<double>(v);
    std::string precision = sdk::AdValuePrecisionName(value.Precision);
    if (auto* a = AnalyticsManager::Instance.get())
        a->LogEventParameters("ad_impression", {{"ad_platform", std::string("Admob")},
                                                {"ad_source_id", std::string()},
                                                {"ad_source_name", std::string()},
                                                {"value", revenue},
                                                {"precision", precision},
                                                {"currency", value.CurrencyCode}});
    AppsFlyerManager::LogAdRevenue({"Admob", sdk::MediationNetwork::GoogleAdMob, "USD", revenue},
                                   {{"ad_platform", "Admob"},
                                    {"ad_source_id", ""},
                                    {"ad_source_name", ""},
                                    {"value", fmt::format("{}", v)},
                                    {"precision", precision},
                                    {"currency", value.CurrencyCode}});
}

// --- interstitial ---
bool AdmobManager::IsCanShowInterstitial() const {
    // Having an ad is not enough: the network must also say that it can still be shown.
    return _interstitialAd && sdk::SafeCallOr("Interstitial state", false, [&] { return _interstitialAd->CanShowAd(); });
}

// Each path either calls done or stores it for the ad's close or failure event, so the game can
// continue whether or not an ad appears.
void AdmobManager::ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping) {
    OnceAction done(std::move(actionDone));
    try {
        if (AdsManager::IsRemoveAds()) {
            done();
            return;
        }
        // ByUser picks between the organic and the paid switch; when it is off, no funnel event is
        // sent.
        bool on = RemoteConfigControl::Bool(
            AppsFlyerManager::ByUser(R::inter_ad_on_off_user_organic, R::inter_ad_on_off_user_paid));
        if (!on) {
            done();
            return;
        }
        // Kept for the impression event, which comes after this call has returned.
        _intersPlacement = placement;
        AnalyticsManager::Funnel(Event("inters_image_call_show", "inters_call_show"), placement);
        SetIsCanShowAOAWhenBackToGame(false);
        long long capping = RemoteConfigControl::Long(R::inter_ad_capping_time_user_organic);
        // The capping looks at _timeCloseAds, which a closed rewarded ad sets too, so either kind
        // can hold back the next interstitial. Unscaled time keeps running while the game is
        // paused by its time scale.
        if (InterstitialDecision::IsCapped(engine::Time::unscaledTime(), _timeCloseAds, capping, ignoreCapping)) {
            SetIsCanShowAOAWhenBackToGame(true);
            done();
            return;
        }
        AnalyticsManager::Funnel(Event("inters_image_passed_capping_time", "inters_passed_capping_time"), placement);
        // The app-open flag stays off on this path; the ad on screen turns it on again when it
        // closes or fails.
        if (_callBackInters.pending()) {
            // An interstitial of this network is on screen: it keeps its own completion.
            done();
            return;
        }
        if (IsCanShowInterstitial()) {
            AnalyticsManager::Funnel(Event("inters_image_available", "inters_available"), placement);
            engine::Debug::Log("Showing interstitial ad.");
            // Stored before Show, so an event raised during that call already finds it.
            _callBackInters = done;
            // This copy keeps the ad object alive through Show even if a handler empties the
            // member.
            auto ad = _interstitialAd;
            sdk::SafeCall("Interstitial show", [&] { ad->Show(); });
            return;
        }
        LoadInterstitial();
        engine::Debug::LogError("Interstitial ad is not ready yet.");
        // The caller does not wait for the new request; it may serve a later call.
        done();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Admob ShowInterstitial failed: ") + ex.what());
        // Emptied before done runs, so a later close event finds no completion to call again.
        _callBackInters = OnceAction();
        done();
    }
}

void AdmobManager::LoadInterstitial() {
    // Before Init there is no request; Init makes the first one itself.
    if (!_isInitialized) return;
    // At most one interstitial is held, so the old one is destroyed before its successor is
    // requested.
    if (_interstitialAd) sdk::SafeCall("Interstitial destroy", [&] { _interstitialAd->Destroy(); });
    _interstitialAd.reset();
    engine::Debug::Log("Loading interstitial ad.");
    engine::Ref<AdmobManager> self(this);
    sdk::SafeCall("Interstitial load", [&] {
        sdk::SdkHost::Get().SecondNetwork().LoadInterstitialAd(
            InterstitialAdUnitId, {}, [self](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
                // The answer may arrive on another thread or after this manager is gone, so it is
                // queued and self is tested there.
                sdk::MainThreadQueue::Get().Post([self, ad, error] {
                    if (!self) return;
                    auto retry = [&] {
                        // Raised before the delay is worked out: the first failure in a row asks
                        // for the delay of attempt 1, the second for that of attempt 2.
                        ++self->_interstitialRetryAttempt;
                        self->Invoke("LoadInterstitial", RetryPolicy::DelaySeconds(self->_interstitialRetryAttempt),
                                     &AdmobManager::LoadInterstitial);
                    };
                    if (error) {
                        retry();
                        engine::Debug::LogError("Interstitial ad failed to load an ad with error : " + error->ToString());
                        return;
                    }
                    if (!ad) {
                        retry();
                        engine::Debug::LogError(
                            "Unexpected error: Interstitial load event fired with null ad and null error.");
                        return;
                    }
                    // A success ends the row of failures, so the next failure starts again at
                    // attempt 1.
                    self->_interstitialRetryAttempt = 0;
                    engine::Debug::Log("Interstitial ad loaded with response : " + ad->GetResponseInfo().text);
                    self->_interstitialAd = ad;
                    self->RegisterInterstitial(ad);
                });
            });
    });
}

// Handlers belong to one ad object, so each newly loaded ad has to be wired again.
void AdmobManager::RegisterInterstitial(const std::shared_ptr<sdk::FullScreenAd>& ad) {
    engine::Ref<AdmobManager> self(this);
    ad->OnAdPaid.Add([](sdk::AdValue v) {
        engine::Debug::LogF("Interstitial ad paid {0} {1}.", v.Value, v.CurrencyCode);
        LogAdRevenueAdmob(v, nullptr);
    });
    ad->OnAdImpressionRecorded.Add([self] {
        engine::Debug::Log("Interstitial ad recorded an impression.");
        if (self)
            AnalyticsManager::Funnel(self->Event("inters_image_displayed", "inters_displayed"), self->_intersPlacement);
    });
    ad->OnAdClicked.Add([] { engine::Debug::Log("Interstitial ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add([] { engine::Debug::Log("Interstitial ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add([self] {
        engine::Debug::Log("Interstitial ad full screen content closed.");
        if (!self) return;
        if (self->_callBackInters.pending()) {
            // The completion is taken out and the closing time set before cb runs. If cb asks for
            // another interstitial, it finds nothing pending and a capping that counts from this
            // close.
            auto cb = self->_callBackInters;
            self->_callBackInters = OnceAction();
            self->_timeCloseAds = engine::Time::unscaledTime();
            cb();
        }
        SetIsCanShowAOAWhenBackToGame(true);
        // The shown ad is used up; half a second later LoadInterstitial destroys it and requests
        // the next.
        self->Invoke("LoadInterstitial", 0.5f, &AdmobManager::LoadInterstitial);
    });
    ad->OnAdFullScreenContentFailed.Add([self](sdk::AdError e) {
        engine::Debug::LogError("Interstitial ad failed to open full screen content with error : " + e.ToString());
        if (!self) return;
        // A failed show still completes the caller, but leaves _timeCloseAds alone, so it does not
        // start a new capping period.
        auto cb = self->_callBackInters;
        self->_callBackInters = OnceAction();
        cb();
        SetIsCanShowAOAWhenBackToGame(true);
        self->Invoke("LoadInterstitial", 0.5f, &AdmobManager::LoadInterstitial);
    });
}

// --- rewarded ---
void AdmobManager::ShowRewarded(std::function<void()> callBack, const std::string& placement, const engine::Object* owner) {
    try {
        _rewardPlacement = placement;
        SetIsCanShowAOAWhenBackToGame(false);
        AnalyticsManager::Funnel("rewarded_call_show", placement);
        bool can = _rewardedAd && !_callBackReward.pending() &&
                   sdk::SafeCallOr("Rewarded state", false, [&] { return _rewardedAd->CanShowAd(); });
        if (can) {
            AnalyticsManager::Funnel("rewarded_available", placement);
            engine::Debug::Log("Showing rewarded ad.");
            // Replaces the request before Show, so a reward given during that call reaches the
            // right callback.
            _callBackReward = RewardRequest(std::move(callBack), owner);
            engine::Ref<AdmobManager> self(this);
            auto ad = _rewardedAd;
            sdk::SafeCall("Rewarded show", [&] {
                ad->Show([self](sdk::AdReward reward) {
                    if (!self) return;
                    // Read before Grant changes the request, so the completed event is sent only
                    // if a reward was still owed.
                    bool due = self->_callBackReward.pending();
                    try {
                        self->_callBackReward.Grant();
                    } catch (const std::exception& ex) {
                        engine::Debug::LogError(std::string("Reward call-back failed: ") + ex.what());
                    }
                    SetIsCanShowAOAWhenBackToGame(true);
                    if (due) AnalyticsManager::Funnel("rewarded_ad_completed", self->_rewardPlacement);
                    engine::Debug::LogF("Rewarded ad granted a reward: {0} {1}", reward.Amount, reward.Type);
                });
            });
            return;
        }
        LoadRewardedAd();
        engine::Debug::LogError("Rewarded ad is not ready yet.");
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Admob ShowRewarded failed: ") + ex.what());
    }
}

void AdmobManager::LoadRewardedAd() {
    // A ShowRewarded before Init therefore requests nothing.
    if (!_isInitialized) return;
    if (_rewardedAd) sdk::SafeCall("Rewarded destroy", [&] { _rewardedAd->Destroy(); });
    // The member stays empty until the answer arrives, and ShowRewarded treats that as not ready.
    _rewardedAd.reset();
    engine::Debug::Log("Loading rewarded ad.");
    engine::Ref<AdmobManager> self(this);
    sdk::SafeCall("Rewarded load", [&] {
        sdk::SdkHost::Get().SecondNetwork().LoadRewardedAd(
            RewardedAdUnitId, {}, [self](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
                sdk::MainThreadQueue::Get().Post([self, ad, error] {
                    if (!self) return;
                    auto retry = [&] {
                        // Counted apart from the interstitial's attempts, so failures of one
                        // format do not lengthen the other's delay.
                        ++self->_rewardedRetryAttempt;
                        self->Invoke("LoadRewardedAd", RetryPolicy::DelaySeconds(self->_rewardedRetryAttempt),
                                     &AdmobManager::LoadRewardedAd);
                    };
                    if (error) {
                        retry();
                        engine::Debug::LogError("Rewarded ad failed to load an ad with error : " + error->ToString());
                        return;
                    }
                    if (!ad) {
                        retry();
                        engine::Debug::LogError("Unexpected error: Rewarded load event fired with null ad and null error.");
                        return;
                    }
                    // Resets the count, as the next failure is the first of a new row.
                    self->_rewardedRetryAttempt = 0;
                    engine::Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().text);
                    self->_rewardedAd = ad;
                    self->RegisterRewarded(ad);
                });
            });
    });
}

void AdmobManager::RegisterRewarded(const std::shared_ptr<sdk::FullScreenAd>& ad) {
    engine::Ref<AdmobManager> self(this);
    ad->OnAdPaid.Add([](sdk::AdValue v) {
        engine::Debug::LogF("Rewarded ad paid {0} {1}.", v.Value, v.CurrencyCode);
        LogAdRevenueAdmob(v, nullptr);
    });
    ad->OnAdImpressionRecorded.Add([self] {
        engine::Debug::Log("Rewarded ad recorded an impression.");
        if (self) AnalyticsManager::Funnel("rewarded_ad_displayed", self->_rewardPlacement);
    });
    ad->OnAdClicked.Add([] { engine::Debug::Log("Rewarded ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add([] { engine::Debug::Log("Rewarded ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add([self] {
        engine::Debug::Log("Rewarded ad full screen content closed.");
        if (!self) return;
        // Drops a request that is still open: a user who closes the ad before earning the reward
        // gets none, and the next show is not blocked.
        self->_callBackReward.Clear();
        // Also counts for the interstitial capping, so an interstitial does not follow straight
        // after a rewarded ad.
        self->_timeCloseAds = engine::Time::unscaledTime();
        self->Invoke("LoadRewardedAd", 0.5f, &AdmobManager::LoadRewardedAd);
        SetIsCanShowAOAWhenBackToGame(true);
    });
    ad->OnAdFullScreenContentFailed.Add([self](sdk::AdError e) {
        engine::Debug::LogError("Rewarded ad failed to open full screen content with error : " + e.ToString());
        if (!self) return;
        // No reward is given for an ad that failed to open, and the capping time stays as it was.
        self->_callBackReward.Clear();
        self->Invoke("LoadRewardedAd", 0.5f, &AdmobManager::LoadRewardedAd);
        SetIsCanShowAOAWhenBackToGame(true);
    });
}

// --- collapsible banner and MREC ---
void AdmobManager::ShowBanner() {
    if (AdsManager::IsRemoveAds()) return;
    _isBannerShowing = true;
    // Ends an earlier refresh loop, so repeated calls do not leave several loops loading banners.
    StopAllCoroutines();
    // With the switch on, the native banner comes up only after a failed load or an auto-close;
    // with it off, it is shown directly.
    if (RemoteConfigControl::Bool(R::collapsible_ad_on_off)) {
        StartCoroutine(IE_RefreshBanner());
    } else if (auto* n = NativeBannerController::I.get()) {
        n->ShowNativeBanner();
    }
}

void AdmobManager::HideBanner() {
    _isBannerShowing = false;
    // Ends the refresh loop and any auto-close still waiting, which would otherwise bring up the
    // native banner after this call.
    StopAllCoroutines();
    // Hidden and not destroyed, so the loader keeps its view for the next load.
    if (auto* c = _collapsibleLoader.get()) c->HideBanner();
    _isCollapsibleShow = false;
}

engine::Routine AdmobManager::IE_RefreshBanner() {
    // ShowBanner may come before Init, which sets the load callbacks; a banner loaded earlier
    // would have nobody to show it.
    co_await engine::WaitUntil([this] { return _isInitialized; });
    while (_isBannerShowing) {
        auto* ads = AdsManager::Instance.get();
        // While AdsManager reports an MREC on show the load is skipped, but the loop keeps ticking
        // and tries again next round.
        if (auto* c = _collapsibleLoader.get(); c && !(ads && ads->IsMrecShow)) {
            c->LoadBanner({-1, 50, true}, sdk::AdPosition::Bottom, true);
            // LoadBanner hides the view, so a banner that was already up has to be shown again.
            if (_isCollapsibleShow) c->ShowBanner();
        }
        // At least one second: a configured 0 waits 1 and 30 waits 30, so the loop can't spin.
        // Real time ignores the game's time scale.
        co_await engine::WaitForSecondsRealtime(
            static_cast<float>(std::max<long long>(1, RemoteConfigControl::Long(R::time_refresh_banner))));
    }
}

// Swaps the native banner for the collapsible one and sets the time after which IE_AutoCloseBanner
// swaps them back.
void AdmobManager::OnCollapsibleLoaded() {
    if (auto* n = NativeBannerController::I.get()) n->HideNativeBanner();
    if (auto* c = _collapsibleLoader.get()) c->ShowBanner();
    _isCollapsibleShow = true;
    // The switch chooses which configured lifetime applies, in seconds of real time.
    long long life = RemoteConfigControl::Bool(R::collapsible_ad_on_off)
                         ? RemoteConfigControl::Long(R::time_auto_close_collap_banner)
                         : RemoteConfigControl::Long(R::time_auto_close_normal_banner);
    StartCoroutine(IE_AutoCloseBanner(static_cast<float>(life)));
}

engine::Routine AdmobManager::IE_AutoCloseBanner(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // Destroyed and not just hidden: the next round of the refresh loop then creates a new view.
    if (auto* c = _collapsibleLoader.get()) c->DestroyBanner();
    _isCollapsibleShow = false;
    if (auto* n = NativeBannerController::I.get()) n->ShowNativeBanner();
}

// Falls back to the native banner. No retry is scheduled here, since a running refresh loop
// requests again on its next round.
void AdmobManager::OnCollapsibleFailed() {
    if (auto* c = _collapsibleLoader.get()) c->HideBanner();
    _isCollapsibleShow = false;
    if (auto* n = NativeBannerController::I.get()) n->ShowNativeBanner();
}

void AdmobManager::ShowMREC(sdk::AdPosition position) {
    if (AdsManager::IsRemoveAds() || !RemoteConfigControl::Bool(R::mrec_ad_on_off)) return;
    auto* m = _mrecLoader.get();
    if (!m) return;
    // Showing again at the same position skips the load and uses the view that is there.
    if (!_mrecCreated || position != _lastMrecPosition) {
        _lastMrecPosition = position;
        _mrecCreated = true;
        m->LoadBanner({300, 250, false}, position, false);
    }
    // Set before the event is raised, so a listener that reads it already sees true.
    IsMrecShow = true;
    OnShowMREC.Raise();
    // Comes after the load because LoadBanner leaves the view hidden.
    m->ShowBanner();
}

// The view and _mrecCreated are kept, so the next ShowMREC at the same position needs no new load.
void AdmobManager::HideMREC() {
    IsMrecShow = false;
    if (auto* m = _mrecLoader.get()) m->HideBanner();
}

void AdmobManager::ChangeInterstitailToNormalID() {
    _isInterstitialNormal = true;
    // Changed before the load, which reads the id for its request and destroys an ad held under
    // the old one. Before Init, only the id and the mark change.
    InterstitialAdUnitId = NormalInterstitialAdUnitId;
    LoadInterstitial();
}
