#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/core/Time.h"
#include "engine/persist/SaveStore.h"
#include "framework/Manager/Static.h"
#include "services/Ads/Admob/AdmobAOAManager.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/Ads/AdsManager.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/sdk/LocalMediationSdk.h"
#include "services/sdk/LocalSecondAdSdk.h"
#include "services/sdk/PlaceholderAdPresenter.h"
#include "services/sdk/SdkHost.h"

using namespace servicestest;
using R = EnumRemoteVariable;

namespace {
// Services up, consent answered, both networks started and their ads loaded.
struct AdsFixture : ::testing::Test {
    engine::testing::Harness h;
    void SetUp() override {
        FastSettings();
        StartServices(h, 90);
        ASSERT_NE(AdsManager::Instance.get(), nullptr);
        ASSERT_TRUE(sdk::SdkHost::Get().Mediation().IsInitialized());
    }
    AdsManager& ads() { return *AdsManager::Instance; }
    sdk::LocalMediationSdk& max() { return static_cast<sdk::LocalMediationSdk&>(sdk::SdkHost::Get().Mediation()); }
    void SetRemote(R key, bool v) {
        engine::SaveStore::Default().Save("RemoteVariable_" + RemoteVariableName(key), v);
        ReloadRemote();
    }
    void SetRemote(R key, long long v) {
        engine::SaveStore::Default().Save("RemoteVariable_" + RemoteVariableName(key), v);
        ReloadRemote();
    }
    static void ReloadRemote() {
        for (auto& r : RemoteConfigControl::Instance->_remoteVariableInfoSO->RemoteVariableInfos()) r.Load();
    }
    // Runs the frames and moves the wall clock along with them.
    int64_t clockMs = 0;
    void Advance(float seconds) {
        if (clockMs == 0) clockMs = engine::DateTime::Now().ToUnixMilliseconds();
        clockMs += static_cast<int64_t>(seconds * 1000.0f);
        engine::DateTime::SetNowOverride(clockMs);
        h.RunFor(seconds);
    }
    void TearDown() override {
        engine::DateTime::SetNowOverride(0);
        Static::IsInGame = false;
    }
    // Runs until the full-screen ad on screen (if any) has closed itself.
    void FinishAd() { h.RunUntil([] { return !sdk::PlaceholderAdPresenter::Get().Current(); }, 10); h.RunFrames(3); }
};
}  // namespace

TEST_F(AdsFixture, CountsLaunchesAndTheGateStartsClosed) {
    EXPECT_EQ(ads().CountOpenGame(), 1);
    EXPECT_EQ(engine::SaveStore::Default().Load<int>("CountOpenGame", 0), 1);
    EXPECT_FALSE(AdsManager::IsCanShowInterAds());
    EXPECT_FALSE(AdsManager::IsRemoveAds());
    EXPECT_EQ(max().initializeCalls(), 1);
}

TEST_F(AdsFixture, SwitchOffEndsAtOnceWithoutAnyFunnelEvent) {
    SetRemote(R::inter_ad_on_off_user_organic, false);
    AdsManager::SetIsCanShowInterAds(true);
    int done = 0;
    ads().ShowInterstitial([&] { ++done; }, "PanelHome_SelectGame");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CountEvent("inters_call_show"), 0);
    // A paid user reads the paid switch.
    AppsFlyerManager::SetIsUserOrganic(false);
    ads().ShowInterstitial([&] { ++done; }, "PanelHome_SelectGame");
    FinishAd();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(CountEvent("inters_call_show"), 1);
}

TEST_F(AdsFixture, FreshInstallStopsAtTheGateThenShowsOnceTheGateOpens) {
    int done = 0;
    ads().ShowInterstitial([&] { ++done; }, "PanelGameWin_NextLevel");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Placements("inters_call_show"), std::vector<std::string>{"PanelGameWin_NextLevel"});
    EXPECT_EQ(CountEvent("inters_passed_capping_time"), 0);
    EXPECT_TRUE(ads().IsCanShowAOAWhenBackToGame());

    AdsManager::SetIsCanShowInterAds(true);
    ads().ShowInterstitial([&] { ++done; }, "PanelGameLose_Replay");
    EXPECT_EQ(done, 1);  // waits for the close
    EXPECT_FALSE(ads().IsCanShowAOAWhenBackToGame());
    FinishAd();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(ads().IsCanShowAOAWhenBackToGame());
    for (auto* e : {"inters_passed_capping_time", "inters_available", "inters_displayed"})
        EXPECT_EQ(Placements(e), std::vector<std::string>{"PanelGameLose_Replay"}) << e;
    // Each funnel event also went to attribution.
    int af = 0;
    for (auto& l : Lines("attribution.jsonl"))
        if (l.value("name", "") == "af_inters_displayed") ++af;
    EXPECT_EQ(af, 1);
    EXPECT_GE(CountEvent("ad_impression"), 1);
}

TEST_F(AdsFixture, CappingCountsFromTheLastCloseAndARewardedCloseRestartsIt) {
    AdsManager::SetIsCanShowInterAds(true);
    int done = 0;
    ads().ShowInterstitial([&] { ++done; }, "a");
    FinishAd();
    float closed = ads().TimeCloseAds();
    EXPECT_NEAR(closed, engine::Time::unscaledTime(), 0.2f);
    h.RunFrames(30);  // ads loaded again
    ads().ShowInterstitial([&] { ++done; }, "b");
    EXPECT_EQ(done, 2);  // capped (30 s organic)
    EXPECT_EQ(Placements("inters_passed_capping_time"), std::vector<std::string>{"a"});
    // ignoreCapping passes.
    ads().ShowInterstitial([&] { ++done; }, "c", true);
    FinishAd();
    EXPECT_EQ(done, 3);
    h.RunFor(31);
    // A rewarded ad closing restarts the capping clock.
    ads().ShowRewarded([] {}, "PopupSecondChance_Revive");
    FinishAd();
    h.RunFrames(30);
    ads().ShowInterstitial([&] { ++done; }, "d");
    EXPECT_EQ(done, 4);
    EXPECT_EQ(Placements("inters_passed_capping_time"), (std::vector<std::string>{"a", "c"}));
}

TEST_F(AdsFixture, TheCompletionRunsExactlyOnceOnEveryPath) {
    AdsManager::SetIsCanShowInterAds(true);
    int first = 0, second = 0;
    ads().ShowInterstitial([&] { ++first; }, "first");
    // A second request while the first ad is on screen ends at once; the first keeps its own.
    ads().ShowInterstitial([&] { ++second; }, "second", true);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    FinishAd();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // A null completion is fine.
    h.RunFor(31);
    EXPECT_NO_THROW(ads().ShowInterstitial(nullptr, "null"));
    FinishAd();

    // A display failure releases the caller once and reloads.
    h.RunFor(31);
    sdk::ServicesSettings::Current().ads.failShows["interstitial"] = 1;
    int failed = 0;
    ads().ShowInterstitial([&] { ++failed; }, "fails");
    h.RunFrames(5);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(ads().IsCanShowAOAWhenBackToGame());
    h.RunFrames(40);
    EXPECT_TRUE(max().IsInterstitialReady(AdsManager::InterstitialAdUnitId));
}

TEST_F(AdsFixture, NotLoadedGoesToTheSecondNetworkOrEndsAtOnce) {
    AdsManager::SetIsCanShowInterAds(true);
    sdk::ServicesSettings::Current().ads.failLoads["interstitial"] = 100;
    // Use the loaded mediation ad so that the next request finds none.
    ads().ShowInterstitial(nullptr, "use");
    FinishAd();
    h.RunFor(31);
    ASSERT_FALSE(max().IsInterstitialReady(AdsManager::InterstitialAdUnitId));
    ASSERT_TRUE(AdmobManager::Instance->IsCanShowInterstitial());
    int done = 0;
    ads().ShowInterstitial([&] { ++done; }, "PanelGameplay_Back");
    EXPECT_EQ(Placements("inters_image_call_show"), std::vector<std::string>{"PanelGameplay_Back"});
    FinishAd();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CountEvent("inters_image_displayed"), 1);
    EXPECT_NEAR(ads().TimeCloseAds(), engine::Time::unscaledTime(), 0.2f);

    // No backfill: done at once, and a load is asked for.
    h.RunFor(31);
    ads()._isUseAdmobIntersBackFill = false;
    ads().ShowInterstitial([&] { ++done; }, "no_backfill");
    EXPECT_EQ(done, 2);
}

TEST_F(AdsFixture, LoadFailuresRetryAfterPowersOfTwoCappedAt64) {
    sdk::ServicesSettings::Current().ads.failLoads["interstitial"] = 8;
    ads().ShowInterstitial(nullptr, "x", true);  // gate closed: nothing shows; the loaded ad stays
    // Spend the loaded ad so that loads start failing.
    AdsManager::SetIsCanShowInterAds(true);
    ads().ShowInterstitial(nullptr, "spend", true);
    FinishAd();
    float failedAt = 0;
    auto key = max().Interstitial.OnAdLoadFailedEvent.Add(
        [&](std::string, sdk::MaxErrorInfo) { failedAt = engine::Time::unscaledTime(); });
    h.RunFor(0.6f);  // the reload 0.5 s after the close fails: the first retry is due
    int before = max().loadRequests("interstitial");
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int n = 1; n <= 8; ++n) {
        ASSERT_EQ(ads().InterstitialRetryAttempt(), n);
        // The failure was answered a frame after its load; the next load comes after the back-off.
        int loads = max().loadRequests("interstitial");
        ASSERT_TRUE(h.RunUntil([&] { return max().loadRequests("interstitial") > loads; }, 70)) << n;
        EXPECT_NEAR(engine::Time::unscaledTime() - failedAt, expected[n - 1], 0.05f) << n;
        h.RunFrames(1);
    }
    max().Interstitial.OnAdLoadFailedEvent.Remove(key);
    h.RunFrames(3);
    EXPECT_EQ(ads().InterstitialRetryAttempt(), 0);  // the ninth load filled
    EXPECT_GT(max().loadRequests("interstitial"), before);
}

TEST_F(AdsFixture, RewardedRunsItsCallBackOnceAndNeverForAGoneOwner) {
    int rewards = 0;
    ads().ShowRewarded([&] { ++rewards; }, "PopupSecondChance_Revive");
    FinishAd();
    EXPECT_EQ(rewards, 1);
    for (auto* e : {"rewarded_call_show", "rewarded_available", "rewarded_ad_displayed", "rewarded_ad_completed"})
        EXPECT_EQ(Placements(e), std::vector<std::string>{"PopupSecondChance_Revive"}) << e;

    // A second reward event from the SDK does not call the spent request again.
    max().Rewarded.OnAdReceivedRewardEvent.Raise(AdsManager::RewardedAdUnitId, {}, {});
    EXPECT_EQ(rewards, 1);

    // The owner goes away while the ad shows: no call-back.
    h.RunFrames(40);
    auto* owner = engine::GameObject::Create("Popup");
    ads().ShowRewarded([&] { ++rewards; }, "Choose_Hat", owner);
    engine::DestroyImmediate(owner);
    FinishAd();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsFixture, RewardedNotLoadedWithoutBackfillDoesNothing) {
    ads()._isUseAdmobRewardBackFill = false;
    ads().ShowRewarded(nullptr, "spend");
    FinishAd();
    int rewards = 0;
    sdk::ServicesSettings::Current().ads.failLoads["rewarded"] = 100;
    h.RunFrames(40);
    ASSERT_FALSE(ads().IsRewardedLoaded());
    ads().ShowRewarded([&] { ++rewards; }, "OneLine_Hint");
    FinishAd();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads().IsCanShowAOAWhenBackToGame());  // stays until the next full-screen flow ends
}

TEST_F(AdsFixture, TheMediationSetUpRunsOnceHoweverOftenInitialised) {
    ads().TryToReInit();  // initialised already: nothing
    sdk::SdkHost::Get().Mediation().InitializeSdk();
    sdk::SdkHost::Get().Mediation().InitializeSdk();
    h.RunFrames(20);
    EXPECT_EQ(max().initializeCalls(), 3);
    // One set of handlers: one interstitial close runs one completion and one load.
    AdsManager::SetIsCanShowInterAds(true);
    int done = 0;
    ads().ShowInterstitial([&] { ++done; }, "once");
    FinishAd();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CountEvent("inters_displayed"), 1);
}

TEST_F(AdsFixture, AppOpenOnResumeShowsAfterALongPauseInGameOnly) {
    Advance(1);
    Static::IsInGame = false;
    h.Pause(true);
    Advance(6);
    h.Pause(false);
    h.RunFrames(2);
    EXPECT_FALSE(ads().IsShowLoadingBackToGame());

    Static::IsInGame = true;
    h.Pause(true);
    Advance(3);  // shorter than time_pause_to_show_AOA (5 s)
    h.Pause(false);
    h.RunFrames(2);
    EXPECT_FALSE(ads().IsShowLoadingBackToGame());

    h.Pause(true);
    Advance(6);
    h.Pause(false);
    h.RunFrames(2);
    EXPECT_TRUE(ads().IsShowLoadingBackToGame());
    ASSERT_TRUE(sdk::PlaceholderAdPresenter::Get().Current() || h.RunUntil([] {
        return sdk::PlaceholderAdPresenter::Get().Current().has_value();
    }, 2));
    EXPECT_EQ(sdk::PlaceholderAdPresenter::Get().Current()->format, "appopen");
    FinishAd();
    ASSERT_TRUE(ads().TimeCloseAOA.has_value());
    h.RunUntil([&] { return !ads().IsShowLoadingBackToGame(); }, 5);

    // Within open_ad_capping_time of that close: no routine.
    h.Pause(true);
    Advance(6);
    h.Pause(false);
    h.RunFrames(2);
    EXPECT_FALSE(ads().IsShowLoadingBackToGame());
    Static::IsInGame = false;
}

TEST_F(AdsFixture, ResumeRoutineWithoutAnAppOpenAdEndsAfterAboutSixSeconds) {
    sdk::ServicesSettings::Current().ads.failLoads["appopen"] = 100;
    // Spend the loaded app-open ad: only a close loads another.
    AdmobAOAManager::I->SetExpireTime(engine::DateTime::Now().AddSeconds(-1));
    ASSERT_FALSE(AdmobAOAManager::I->IsReadyToShow());
    Static::IsInGame = true;
    h.Pause(true);
    Advance(6);
    h.Pause(false);
    h.RunFrames(1);
    ASSERT_TRUE(ads().IsShowLoadingBackToGame());
    float start = engine::Time::unscaledTime();
    h.RunUntil([&] { return !ads().IsShowLoadingBackToGame(); }, 10);
    float took = engine::Time::unscaledTime() - start;
    EXPECT_NEAR(took, 6.0f, 0.2f);
    EXPECT_FALSE(sdk::PlaceholderAdPresenter::Get().Current().has_value());
    Static::IsInGame = false;
}

TEST(AppOpenAdTest, AnAdFourHoursOldIsNotReady) {
    engine::testing::Harness h;
    FastSettings();
    StartServices(h, 40);
    auto* aoa = AdmobAOAManager::I.get();
    ASSERT_TRUE(aoa && aoa->IsReadyToShow());
    aoa->SetExpireTime(engine::DateTime::Now());
    EXPECT_FALSE(aoa->IsReadyToShow());
}
