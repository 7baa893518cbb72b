/*
 * Drives the mediation SDK's ads from launch to closing, and the app-open ad shown on return to
 * the game. Awake joins the initialisation event and Init sends the request; the SDK's answer then
 * subscribes the handlers for the formats enabled in _typeAds and starts their first loads. A show
 * request parks its call-back in a member, and the SDK's later events release or drop it and
 * schedule the next load. _isCanShowAOAWhenBackToGame is shared by the full-screen formats: it
 * goes off when one is requested, so that returning from that ad does not bring up an app-open ad
 * too.
 */
#include "services/Ads/AdsManager.h"

#include <fmt/format.h>

#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/persist/SaveStore.h"
#include "framework/Manager/GamePlayManager.h"
#include "framework/Manager/Static.h"
#include "framework/SceneManagement/LoadingScreenManager.h"
#include "services/Ads/Admob/AdmobAOAManager.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/Ads/Native/NativeBannerController.h"
#include "services/Ads/Rules/AppOpenResumeRule.h"
#include "services/Ads/Rules/RetryPolicy.h"
#include "services/Analytics/AnalyticsManager.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ScreenMetrics.h"
#include "services/sdk/SdkHost.h"

using R = EnumRemoteVariable;

namespace {
// These strings are the stored keys. Renaming one makes Load return its default for existing
// players, so a saved IsRemoveAds of true would read as false.
constexpr const char* kCountOpenGame = "CountOpenGame";
constexpr const char* kCanShowInter = "AdsManager_IsCanShowInterAds";
constexpr const char* kRemoveAds = "IsRemoveAds";
}  // namespace

// Looked up on each call instead of cached, so a replaced SDK is picked up at once. OnDestroy
// therefore relies on _subscribed to know which one was joined.
sdk::IMediationSdk& AdsManager::Sdk() const { return sdk::SdkHost::Get().Mediation(); }
// The one clock for _timeCloseAds. Both ends of the capping interval must come from it, so don't
// mix it with the DateTime values used for app-open ads.
float AdsManager::Now() const { return engine::Time::unscaledTime(); }
std::string AdsManager::MrecAdUnitId() const { return RemoteConfigControl::String(R::MAX_MREC_AD_UNIT_ID); }

// --- stored values ---
int AdsManager::CountOpenGame() { return engine::SaveStore::Default().Load<int>(kCountOpenGame, 0); }
void AdsManager::SetCountOpenGame(int v) { engine::SaveStore::Default().Save(kCountOpenGame, v); }
// False until something saves true, so a fresh install starts with the interstitial gate closed.
bool AdsManager::IsCanShowInterAds() { return engine::SaveStore::Default().Load<bool>(kCanShowInter, false); }
void AdsManager::SetIsCanShowInterAds(bool v) { engine::SaveStore::Default().Save(kCanShowInter, v); }
bool AdsManager::IsRemoveAds() { return engine::SaveStore::Default().Load<bool>(kRemoveAds, false); }
void AdsManager::RemoveAds() { engine::SaveStore::Default().Save(kRemoveAds, true); }
void AdsManager::ResetRemoveAds() { engine::SaveStore::Default().Save(kRemoveAds, false); }

// --- launch ---
void AdsManager::Awake() {
    Instance.Reset(this);
    ServiceHooks::Ads.Set(this, this);
    sdk::SafeCall("MAX set-up", [&] {
        auto& s = Sdk();
        // Joined before Init sends its request, so the answer to that request cannot be missed.
        s.OnSdkInitializedEvent.Add(this, &AdsManager::OnSdkInitialized);
        _subscribed = &s;
    });
    sdk::SafeCall("MAX user id", [&] { Sdk().SetUserId(AppsFlyerManager::DeviceId()); });
}

void AdsManager::Start() {
    // Lets the first interstitial of a session pass as long overdue: with Now() at 10 the gap
    // handed to the decision is 10 - (-999) = 1009 seconds.
    _timeCloseAds = -999.0f;
    // The first launch turns the default 0 into 1, the second gives 2. ShowAOA(true) depends on
    // this having run, because it compares the count with 1.
    SetCountOpenGame(CountOpenGame() + 1);
    _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnDestroy() {
    // A newer instance may already have taken over Instance in its own Awake; that reference must
    // survive the end of this one.
    if (Instance.get() == this) Instance.Reset();
    // SdkHost is reached only while an engine still exists, which may no longer hold at shutdown.
    if (_subscribed && engine::Engine::TryCurrent()) {
        // The SDK may have been replaced meanwhile: only unsubscribe from the one we joined.
        auto& s = sdk::SdkHost::Get();
        if (&s.Mediation() == _subscribed) {
            auto& m = *_subscribed;
            m.OnSdkInitializedEvent.RemoveOwner(this);
            // Goes through all the formats whatever _typeAds enabled, so there is no need to
            // remember which set-ups ran. A handler added for another event needs its own removal
            // here, or the SDK could call into a destroyed object.
            for (auto* e : {&m.Interstitial, &m.Rewarded, &m.AppOpen}) {
                e->OnAdLoadedEvent.RemoveOwner(this);
                e->OnAdLoadFailedEvent.RemoveOwner(this);
                e->OnAdDisplayedEvent.RemoveOwner(this);
                e->OnAdDisplayFailedEvent.RemoveOwner(this);
                e->OnAdClickedEvent.RemoveOwner(this);
                e->OnAdHiddenEvent.RemoveOwner(this);
                e->OnAdRevenuePaidEvent.RemoveOwner(this);
                e->OnAdReceivedRewardEvent.RemoveOwner(this);
            }
            for (auto* v : {&m.Banner, &m.MRec}) {
                v->OnAdLoadedEvent.RemoveOwner(this);
                v->OnAdLoadFailedEvent.RemoveOwner(this);
                v->OnAdClickedEvent.RemoveOwner(this);
                v->OnAdRevenuePaidEvent.RemoveOwner(this);
                v->OnAdExpandedEvent.RemoveOwner(this);
                v->OnAdCollapsedEvent.RemoveOwner(this);
            }
        }
    }
}

void AdsManager::Init() {
    // Makes repeated calls harmless. The flag records that a request was made, not that it
    // succeeded; TryToReInit ignores it and can ask again.
    if (_isCallInit) return;
    _isCallInit = true;
    sdk::SafeCall("MAX initialise", [&] { Sdk().InitializeSdk(); });
}

void AdsManager::TryToReInit() {
    if (!CheckInternet()) return;
    // The fallback is true: if the state cannot be read, the SDK counts as initialised and no new
    // request goes out.
    if (sdk::SafeCallOr("MAX state", true, [&] { return Sdk().IsInitialized(); })) return;
    sdk::SafeCall("MAX initialise", [&] { Sdk().InitializeSdk(); });
}

bool AdsManager::CheckInternet() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void AdsManager::OnSdkInitialized() {
    // The SDK answers every initialisation request; the set-up runs once.
    if (_isSetUp) return;
    // Set before the work below, so a second answer arriving during set-up already stops at the
    // check above.
    _isSetUp = true;
    engine::Debug::Log("MAX SDK Initialized");
    if (auto* af = AppsFlyerManager::Instance.get()) af->Init();
    // Revenue is subscribed here for all five formats, independent of _typeAds, and through a
    // single handler so that they are reported alike.
    sdk::SafeCall("MAX subscriptions", [&] {
        auto& s = Sdk();
        s.Interstitial.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnAdRevenuePaidEvent);
        s.Rewarded.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnAdRevenuePaidEvent);
        s.Banner.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnAdRevenuePaidEvent);
        s.MRec.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnAdRevenuePaidEvent);
        s.AppOpen.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnAdRevenuePaidEvent);
    });
    if (HasFlag(_typeAds, TypeAds::Inters)) SetUpInterstitial();
    if (HasFlag(_typeAds, TypeAds::Rewarded)) SetUpRewarded();
    if (HasFlag(_typeAds, TypeAds::Banner)) SetUpBanner();
    if (HasFlag(_typeAds, TypeAds::Mrec)) SetUpMrec();
}

void AdsManager::SetUpInterstitial() {
    sdk::SafeCall("MAX interstitial set-up", [&] {
        // Handlers go in before the load below, so even an immediate result finds them and the
        // retry chain can start.
        auto& e = Sdk().Interstitial;
        e.OnAdLoadedEvent.Add(this, &AdsManager::OnInterstitialLoaded);
        e.OnAdLoadFailedEvent.Add(this, &AdsManager::OnInterstitialLoadFailed);
        e.OnAdDisplayedEvent.Add(this, &AdsManager::OnInterstitialDisplayed);
        e.OnAdDisplayFailedEvent.Add(this, &AdsManager::OnInterstitialDisplayFailed);
        e.OnAdClickedEvent.Add(this, &AdsManager::OnInterstitialClicked);
        e.OnAdHiddenEvent.Add(this, &AdsManager::OnInterstitialHidden);
    });
    LoadInterstitial();
}

void AdsManager::SetUpRewarded() {
    sdk::SafeCall("MAX rewarded set-up", [&] {
        auto& e = Sdk().Rewarded;
        e.OnAdLoadedEvent.Add(this, &AdsManager::OnRewardedLoaded);
        e.OnAdLoadFailedEvent.Add(this, &AdsManager::OnRewardedLoadFailed);
        e.OnAdDisplayedEvent.Add(this, &AdsManager::OnRewardedDisplayed);
        e.OnAdDisplayFailedEvent.Add(this, &AdsManager::OnRewardedDisplayFailed);
        e.OnAdClickedEvent.Add(this, &AdsManager::OnRewardedClicked);
        e.OnAdHiddenEvent.Add(this, &AdsManager::OnRewardedHidden);
        e.OnAdReceivedRewardEvent.Add(this, &AdsManager::OnRewardedReceived);
    });
    // The first load waits half a second, by which time the handlers above are in place.
    // OnRewardedLoaded must hear the result, as it alone marks a rewarded ad as available.
    Invoke("LoadRewardedAd", 0.5f, &AdsManager::LoadRewardedAd);
}

void AdsManager::SetUpBanner() {
    sdk::SafeCall("MAX banner set-up", [&] {
        auto& e = Sdk().Banner;
        e.OnAdLoadedEvent.Add(this, &AdsManager::Ignore);
        e.OnAdLoadFailedEvent.Add(this, &AdsManager::IgnoreError);
        e.OnAdClickedEvent.Add(this, &AdsManager::Ignore);
        // Revenue for this format already reaches OnAdRevenuePaidEvent through OnSdkInitialized;
        // reporting it from this second subscription would count it twice.
        e.OnAdRevenuePaidEvent.Add(this, &AdsManager::Ignore);
        e.OnAdExpandedEvent.Add(this, &AdsManager::Ignore);
        e.OnAdCollapsedEvent.Add(this, &AdsManager::Ignore);
    });
    Invoke("CreateBanner", 0.5f, &AdsManager::CreateBanner);
}

void AdsManager::SetUpMrec() {
    sdk::SafeCall("MAX MREC set-up", [&] {
        auto& e = Sdk().MRec;
        // These two handlers keep _isMrecLoaded in step with the view that CreateMRec makes half a
        // second later.
        e.OnAdLoadedEvent.Add(this, &AdsManager::OnMrecLoaded);
        e.OnAdLoadFailedEvent.Add(this, &AdsManager::OnMrecLoadFailed);
        e.OnAdClickedEvent.Add(this, &AdsManager::Ignore);
        e.OnAdRevenuePaidEvent.Add(this, &AdsManager::Ignore);
        e.OnAdExpandedEvent.Add(this, &AdsManager::Ignore);
        e.OnAdCollapsedEvent.Add(this, &AdsManager::Ignore);
    });
    Invoke("CreateMRec", 0.5f, &AdsManager::CreateMRec);
}

void AdsManager::CreateBanner() {
    sdk::SafeCall("MAX banner", [&] {
        // The width is the whole screen in pixels, with adaptive sizing turned off and an opaque
        // black background behind the ad.
        Sdk().CreateBanner(BannerAdUnitId, _defaultBannerPosition, {{"adaptive_banner", "false"}},
                           engine::Color(0, 0, 0, 1), static_cast<float>(sdk::ScreenMetrics::WidthPx()));
    });
    if (_isShowBannerOnLoad) {
        sdk::SafeCall("MAX banner", [&] { Sdk().UpdateBannerPosition(BannerAdUnitId, _defaultBannerPosition); });
        ShowBanner();
    }
}

void AdsManager::CreateMRec() {
    // A new view replaces the old one and its ad: nothing is ready until it loads.
    _isMrecLoaded = false;
    sdk::SafeCall("MAX MREC", [&] { Sdk().CreateMRec(MrecAdUnitId(), _defaultMRECPosition); });
}

// --- revenue ---
void AdsManager::OnAdRevenuePaidEvent(std::string, sdk::MaxAdInfo info) {
    std::string valueText = fmt::format("{}", info.revenue);  // always a '.' decimal point
    // The analytics event is skipped when no manager exists; the AppsFlyer report below is still
    // sent.
    if (auto* a = AnalyticsManager::Instance.get())
        a->LogEventParameters("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                {"ad_source", info.networkName},
                                                {"ad_unit_name", info.adUnitIdentifier},
                                                {"ad_format", info.adFormat},
                                                {"placement", info.placement},
                                                {"value", info.revenue},
                                                {"currency", std::string("USD")}});
    // The amount travels twice: as a number in the revenue record and as text among the string
    // parameters, for example 0.0025 and "0.0025".
    AppsFlyerManager::LogAdRevenue({info.networkName, sdk::MediationNetwork::ApplovinMax, "USD", info.revenue},
                                   {{"ad_platform", "AppLovin"},
                                    {"ad_source", info.networkName},
                                    {"ad_unit_name", info.adUnitIdentifier},
                                    {"ad_format", info.adFormat},
                                    {"placement", info.placement},
                                    {"value", valueText},
                                    {"currency", "USD"}});
}

// --- interstitial ---
void AdsManager::ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping) {
    // Whatever waits on actionDone must be able to continue even if no ad appears. Branches that
    // show nothing therefore call done() themselves, while Show hands it to _callBackInters until
    // the ad is hidden or fails to display.
    OnceAction done(std::move(actionDone));
    try {
        InterstitialInputs in;
        in.switchOn = RemoteConfigControl::Bool(
            AppsFlyerManager::ByUser(R::inter_ad_on_off_user_organic, R::inter_ad_on_off_user_paid));
        // Tested before the placement, the funnel event and the app-open flag are touched, so a
        // switched-off request leaves no trace besides its completion.
        if (!in.switchOn) {
            done();
            return;
        }
        // Stored because the displayed event arrives later and OnInterstitialDisplayed needs the
        // placement for its funnel entry.
        _intersPlacement = placement;
        AnalyticsManager::Funnel("inters_call_show", placement);
        // Turned off ahead of the decision, since a full-screen ad can pause and resume the app.
        // Branches that end without an ad of this network turn it back on.
        _isCanShowAOAWhenBackToGame = false;
        in.cappingSeconds = RemoteConfigControl::Long(
            AppsFlyerManager::ByUser(R::inter_ad_capping_time_user_organic, R::inter_ad_capping_time_user_paid));
        in.now = Now();
        in.timeCloseAds = _timeCloseAds;
        in.ignoreCapping = ignoreCapping;
        in.removeAds = IsRemoveAds();
        in.gateOpen = IsCanShowInterAds();
        // A completion still waiting is the sign that an ad is on screen: Show sets it and
        // EndInterstitial clears it.
        in.adOnScreen = _callBackInters.pending();
        // If the SDK cannot be asked, the ad counts as not ready, which leads away from showing
        // it.
        in.ready = sdk::SafeCallOr("MAX interstitial state", false,
                                   [&] { return Sdk().IsInterstitialReady(InterstitialAdUnitId); });
        in.backfill = _isUseAdmobIntersBackFill;
        auto outcome = InterstitialDecision::Decide(in);
        if (InterstitialDecision::LogsPassedCapping(outcome)) AnalyticsManager::Funnel("inters_passed_capping_time", placement);
        switch (outcome) {
            case InterstitialOutcome::SwitchOff: break;
            case InterstitialOutcome::Capped:
            case InterstitialOutcome::Gated:
                _isCanShowAOAWhenBackToGame = true;
                done();
                break;
            // The app-open flag stays off here, unlike in the other branches without a new ad: the
            // first ad is still up, and its hidden or display-failed event turns the flag on.
            case InterstitialOutcome::AlreadyShowing:
                // The ad on screen keeps its own completion; this request ends now.
                done();
                break;
            case InterstitialOutcome::Show:
                AnalyticsManager::Funnel("inters_available", placement);
                engine::Debug::Log("ad ready, show ad");
                // Parked before the show call, so that an event raised during that call already
                // finds the completion to release.
                _callBackInters = done;
                sdk::SafeCall("MAX show interstitial", [&] { Sdk().ShowInterstitial(InterstitialAdUnitId, placement); });
                break;
            case InterstitialOutcome::Backfill: {
                // Asks this network for a new ad while the backfill covers the present request, so
                // a later one may not need the backfill.
                LoadInterstitial();
                _isCanShowAOAWhenBackToGame = true;
                auto* admob = AdmobManager::Instance.get();
                if (!admob) {
                    done();
                    break;
                }
                // The call-back can run long after this method returns. It holds a Ref and tests
                // it instead of using a raw this; done is captured by value, so the completion
                // does not depend on this object.
                engine::Ref<AdsManager> self(this);
                admob->ShowInterstitial(
                    [done, self] {
                        done();
                        // The backfill feeds the same capping clock as this network's ads. If it
                        // calls back when Now() is 120, a request at 130 is judged on a gap of 10
                        // seconds.
                        if (self) self->_timeCloseAds = self->Now();
                    },
                    placement, false);
                break;
            }
            case InterstitialOutcome::NotReady:
                LoadInterstitial();
                _isCanShowAOAWhenBackToGame = true;
                done();
                break;
        }
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("ShowInterstitial failed: ") + ex.what());
        // Emptied first, otherwise adOnScreen would stay true and later requests would be taken
        // for overlapping ones.
        _callBackInters = OnceAction();
        done();
    }
}

void AdsManager::EndInterstitial() {
    // Copied and emptied before the call, because the completion may itself request an
    // interstitial. That request must not see the old one as pending, and its own completion must
    // not be wiped afterwards.
    auto cb = _callBackInters;
    _callBackInters = OnceAction();
    cb();
}

void AdsManager::LoadInterstitial() {
    engine::Debug::Log("Load Full Ads");
    sdk::SafeCall("MAX load interstitial", [&] {
        auto& s = Sdk();
        // Returns without scheduling a retry; loading begins with the set-up that follows
        // initialisation.
        if (!s.IsInitialized()) return;
        // An ad already in hand is kept, so callers may ask for a load freely, as the Backfill and
        // NotReady branches do.
        if (s.IsInterstitialReady(InterstitialAdUnitId)) {
            engine::Debug::Log("Load Full Ads - AdsIsReady - Not Load");
            return;
        }
        s.LoadInterstitial(InterstitialAdUnitId);
    });
}

void AdsManager::OnInterstitialLoaded(std::string, sdk::MaxAdInfo) { _interstitialRetryAttempt = 0; }
void AdsManager::OnInterstitialLoadFailed(std::string, sdk::MaxErrorInfo) {
    // Raised before the delay is computed, so the first failure asks RetryPolicy for attempt 1,
    // the second for attempt 2. A successful load starts the count again from 0.
    ++_interstitialRetryAttempt;
    Invoke("LoadInterstitial", RetryPolicy::DelaySeconds(_interstitialRetryAttempt), &AdsManager::LoadInterstitial);
}
void AdsManager::OnInterstitialDisplayed(std::string, sdk::MaxAdInfo) {
    AnalyticsManager::Funnel("inters_displayed", _intersPlacement);
}
void AdsManager::OnInterstitialDisplayFailed(std::string, sdk::MaxErrorInfo, sdk::MaxAdInfo) {
    // A failed display still completes the request, but _timeCloseAds is left alone: an ad nobody
    // saw does not restart the capping interval.
    _isCanShowAOAWhenBackToGame = true;
    Invoke("LoadInterstitial", 0.5f, &AdsManager::LoadInterstitial);
    EndInterstitial();
}
void AdsManager::OnInterstitialClicked(std::string, sdk::MaxAdInfo) {}
void AdsManager::OnInterstitialHidden(std::string, sdk::MaxAdInfo) {
    // The time, the flag and the reload are settled before EndInterstitial, so a completion that
    // asks for another ad at once is judged on the new closing time.
    _timeCloseAds = Now();
    _isCanShowAOAWhenBackToGame = true;
    Invoke("LoadInterstitial", 0.5f, &AdsManager::LoadInterstitial);
    EndInterstitial();
}

// --- rewarded ---
void AdsManager::ShowRewarded(std::function<void()> callBack, const std::string& placement, const engine::Object* owner) {
    // Unlike the interstitial completion, callBack stands for an earned reward. It is not called
    // from here when no ad can be shown, so callers must not wait on it to continue.
    try {
        _rewardPlacement = placement;
        _isCanShowAOAWhenBackToGame = false;
        AnalyticsManager::Funnel("rewarded_call_show", placement);
        if (_isRewardedShowing) return;  // one rewarded ad at a time
        // Availability comes from the load events, not from a query to the SDK, so each handler
        // that ends an ad has to clear this flag.
        if (_isRewardedLoaded) {
            AnalyticsManager::Funnel("rewarded_available", placement);
            _callBackReward = RewardRequest(std::move(callBack), owner);
            // Set before the show call, so a failure event raised inside that call can clear it
            // without being overwritten here.
            _isRewardedShowing = true;
            sdk::SafeCall("MAX show rewarded", [&] { Sdk().ShowRewardedAd(RewardedAdUnitId, placement); });
        } else if (_isUseAdmobRewardBackFill) {
            auto* admob = AdmobManager::Instance.get();
            if (!admob) return;
            engine::Ref<AdsManager> self(this);
            admob->ShowRewarded(
                [callBack, self] {
                    if (callBack) callBack();
                    if (self) self->_timeCloseAds = self->Now();
                },
                placement, owner);
        }
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("ShowRewarded failed: ") + ex.what());
    }
}

void AdsManager::LoadRewardedAd() {
    sdk::SafeCall("MAX load rewarded", [&] {
        auto& s = Sdk();
        if (!s.IsInitialized()) return;
        s.LoadRewardedAd(RewardedAdUnitId);
    });
}

void AdsManager::OnRewardedLoaded(std::string, sdk::MaxAdInfo) {
    engine::Debug::Log("Rewarded ad loaded");
    _rewardedRetryAttempt = 0;
    // Stays true until the ad is hidden or fails to display; only then is the next one requested.
    _isRewardedLoaded = true;
}
void AdsManager::OnRewardedLoadFailed(std::string, sdk::MaxErrorInfo) {
    ++_rewardedRetryAttempt;
    Invoke("LoadRewardedAd", RetryPolicy::DelaySeconds(_rewardedRetryAttempt), &AdsManager::LoadRewardedAd);
}
void AdsManager::OnRewardedDisplayed(std::string, sdk::MaxAdInfo) {
    AnalyticsManager::Funnel("rewarded_ad_displayed", _rewardPlacement);
}
void AdsManager::OnRewardedDisplayFailed(std::string, sdk::MaxErrorInfo, sdk::MaxAdInfo) {
    _isRewardedLoaded = false;
    _isRewardedShowing = false;
    // Drops the request without granting it: an ad that could not be displayed earns nothing.
    _callBackReward.Clear();
    Invoke("LoadRewardedAd", 0.5f, &AdsManager::LoadRewardedAd);
    _isCanShowAOAWhenBackToGame = true;
}
void AdsManager::OnRewardedClicked(std::string, sdk::MaxAdInfo) { engine::Debug::Log("Rewarded ad clicked"); }
void AdsManager::OnRewardedHidden(std::string, sdk::MaxAdInfo) {
    // Rewarded ads share the interstitial's capping clock. After one closes at 200, an
    // interstitial requested at 210 is judged on a gap of 10 seconds.
    _timeCloseAds = Now();
    _isRewardedLoaded = false;
    _isRewardedShowing = false;
    // Whatever was not granted by now is forfeited, so the reward event has to arrive before this
    // one. This is also how closing the ad early ends without a reward.
    _callBackReward.Clear();
    Invoke("LoadRewardedAd", 0.5f, &AdsManager::LoadRewardedAd);
    _isCanShowAOAWhenBackToGame = true;
}
void AdsManager::OnRewardedReceived(std::string, sdk::MaxReward, sdk::MaxAdInfo) {
    // Read before Grant, which may change it. A reward event with no request waiting is then not
    // logged as completed.
    bool due = _callBackReward.pending();
    try {
        _callBackReward.Grant();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Reward call-back failed: ") + ex.what());
    }
    _isCanShowAOAWhenBackToGame = true;
    if (due) AnalyticsManager::Funnel("rewarded_ad_completed", _rewardPlacement);
}

// --- app-open ---
void AdsManager::ShowAOA(bool isFirstTime) {
    // Skips the very first launch: Start has raised the count to 1 by then, and from the second
    // launch on it is at least 2. Calls with false are not held back.
    if (isFirstTime && CountOpenGame() <= 1) return;
    if (auto* aoa = AdmobAOAManager::I.get()) aoa->ShowAd();
}

bool AdsManager::IsCanShowAOA() {
    return RemoteConfigControl::Bool(R::open_ad_on_off) && !IsRemoveAds() && _isCanShowAOAWhenBackToGame;
}
// Differs from IsCanShowAOA only in its remote switch, so ads at resume during play can be turned
// off separately. OnApplicationPause passes this result to the rule.
bool AdsManager::IsCanShowAOAInGame() {
    return RemoteConfigControl::Bool(R::open_ad_ingame_on_off) && !IsRemoveAds() && _isCanShowAOAWhenBackToGame;
}
bool AdsManager::IsEnoughCappingAOA() {
    return AppOpenResumeRule::IsEnoughCapping(TimeCloseAOA, engine::DateTime::Now(),
                                              RemoteConfigControl::Long(R::open_ad_capping_time));
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Wall-clock time, compared on resume with another DateTime::Now(): a pause from 12:00:00
        // to 12:00:20 counts as 20 seconds.
        _timeStartPause = engine::DateTime::Now();
        return;
    }
    AppOpenResumeRule rule;
    // Tells the rule that the loading screen from an earlier resume is still running, so a second
    // pause and resume need not start the coroutine twice.
    rule.isShowingLoadingBackToGame = _isShowLoadingBackToGame;
    rule.isInGame = Static::IsInGame;
    rule.canShowInGame = IsCanShowAOAInGame();
    rule.timeCloseAOA = TimeCloseAOA;
    rule.openAdCappingSeconds = RemoteConfigControl::Long(R::open_ad_capping_time);
    rule.timeStartPause = _timeStartPause;
    rule.pauseSeconds = RemoteConfigControl::Long(R::time_pause_to_show_AOA);
    if (rule.ShouldShow(engine::DateTime::Now())) StartCoroutine(IE_ShowLoadingBackToGame());
}

engine::Routine AdsManager::IE_ShowLoadingBackToGame() {
    _isShowLoadingBackToGame = true;
    if (auto* gm = GamePlayManager::I()) gm->PauseGame();
    if (auto* l = LoadingScreenManager::I()) l->ShowLoading(6);
    // The waits use real time because the game has just been paused and its own clock may stand
    // still.
    co_await engine::WaitForSecondsRealtime(0.5f);
    // Checks for an ad about 0.5, 1.5, 2.5, 3.5 and 4.5 seconds after the start. With an ad ready
    // at the first check the coroutine lasts about 1 second; with none it gives up after 5.5 and
    // ends near 6.
    for (int poll = 0; poll < 5; ++poll) {
        // Fetched again on each pass, as the object may appear or go away during the wait. The
        // managers below are looked up anew for the same reason.
        auto* aoa = AdmobAOAManager::I.get();
        if (aoa && aoa->IsReadyToShow()) {
            ShowAOA(false);
            break;
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    if (auto* l = LoadingScreenManager::I()) l->ForceLoadingDone(0.5f);
    co_await engine::WaitForSecondsRealtime(0.5f);
    if (auto* l = LoadingScreenManager::I()) l->HideLoading();
    if (auto* gm = GamePlayManager::I()) gm->ResumeGame();
    // Cleared last, after the game has resumed, so the flag covers the whole sequence.
    _isShowLoadingBackToGame = false;
}

// --- banner and MREC ---
void AdsManager::ShowBanner() {
    // The saved purchase state and the remote switch are checked on each call, then display goes
    // to the native banner controller.
    if (IsRemoveAds() || !RemoteConfigControl::Bool(R::banner_ad_on_off)) return;
    if (auto* n = NativeBannerController::I.get()) n->ShowNativeBanner();
}
void AdsManager::HideBanner() {
    // No conditions here, so a banner already on screen can still be hidden after ads are removed
    // or the switch goes off.
    if (auto* n = NativeBannerController::I.get()) n->HideNativeBanner();
}

// An MREC is 300 x 250 density-independent units, so at density 2.5 it covers 750 x 625 pixels. If
// the density can't be read, 1 is used and the size stays 300 x 250.
engine::Vector2 AdsManager::GetMRecPixelSize() {
    float d = sdk::SafeCallOr("MAX density", 1.0f, [&] { return Sdk().GetScreenDensity(); });
    return {300.0f * d, 250.0f * d};
}

void AdsManager::ShowMRec(engine::Vector2 pixelPosition) {
    float d = sdk::SafeCallOr("MAX density", 1.0f, [&] { return Sdk().GetScreenDensity(); });
    // The position is divided by the density to turn pixels into the SDK's units: (540, 1200) at
    // 2.5 becomes (216, 480). Zero or a negative value would break that division, so 1 takes its
    // place.
    if (d <= 0) d = 1;
    sdk::SafeCall("MAX MREC", [&] { Sdk().UpdateMRecPosition(MrecAdUnitId(), pixelPosition.x / d, pixelPosition.y / d); });
    ShowMRec();
}

void AdsManager::ShowMRec(sdk::AdViewPosition position) {
    sdk::SafeCall("MAX MREC", [&] { Sdk().UpdateMRecPosition(MrecAdUnitId(), position); });
    ShowMRec();
}

void AdsManager::ShowMRec() {
    if (IsRemoveAds() || !RemoteConfigControl::Bool(R::mrec_ad_on_off)) return;
    // Set before the event is raised, so listeners that read it already see true. With ads removed
    // or the switch off, neither happens.
    IsMrecShow = true;
    OnShowMREC.Raise();
    sdk::SafeCall("MAX MREC", [&] { Sdk().ShowMRec(MrecAdUnitId()); });
    engine::Debug::Log("Show Mrec");
}

// Bypasses the checks, the IsMrecShow flag and the event of ShowMRec(). HideMRec can still take
// the view down, as both use the same ad unit.
void AdsManager::ShowMRecBottomDirect() {
    sdk::SafeCall("MAX MREC", [&] {
        Sdk().UpdateMRecPosition(MrecAdUnitId(), sdk::AdViewPosition::BottomCenter);
        Sdk().ShowMRec(MrecAdUnitId());
    });
}

void AdsManager::HideMRec() {
    sdk::SafeCall("MAX MREC", [&] { Sdk().HideMRec(MrecAdUnitId()); });
    // Outside the SafeCall, so the flag is cleared whatever becomes of the SDK call.
    IsMrecShow = false;
    engine::Debug::Log("Hide Mrec");
}

void AdsManager::OnMrecLoaded(std::string, sdk::MaxAdInfo) { _isMrecLoaded = true; }
void AdsManager::OnMrecLoadFailed(std::string, sdk::MaxErrorInfo) { _isMrecLoaded = false; }

// Android only, since the bridge addresses the platform's Toast class by name; SafeCall wraps the
// calls for that reason.
void AdsManager::ShowMessage(const std::string& msg) {
    sdk::SafeCall("Toast", [&] {
        auto& b = sdk::SdkHost::Get().Bridge();
        auto activity = b.CurrentActivity();
        (void)activity;
        b.CallStatic("android.widget.Toast", "makeText", nlohmann::json::array({"currentActivity", msg, "LENGTH_SHORT"}));
        b.CallStatic("android.widget.Toast", "show", nlohmann::json::array());
    });
}
