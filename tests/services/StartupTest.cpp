#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/persist/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/Ads/AdsManager.h"
#include "services/Analytics/AnalyticsManager.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/RegisterContent.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/Startup/AdsConsentController.h"
#include "services/Startup/AdsStartupController.h"
#include "services/Startup/Bootstrapper3rd.h"
#include "services/sdk/LocalMediationSdk.h"
#include "services/sdk/LocalSocialSdk.h"
#include "services/sdk/SdkHost.h"

using namespace servicestest;
using Telvar::Ads::AdsConsentController;
using Telvar::Ads::AdsStartupController;

namespace {
// A component in the first scene that reads the services when it wakes.
struct ServicesReader : engine::Behaviour {
    // Static because the component is created inside the scene's loader, out of the test's reach;
    // the test resets it before loading.
    static inline bool sawAll = false;
    void Awake() override {
        sawAll = AdsManager::Instance && RemoteConfigControl::Instance && AnalyticsManager::Instance &&
                 AppsFlyerManager::Instance && AdmobManager::Instance && AdsStartupController::Instance;
    }
};
}  // namespace

TEST(StartupTest, TheHookBringsUpServicesBeforeTheFirstSceneAndKeepsThemAcrossLoads) {
    engine::testing::Harness h;
    FastSettings();
    // Registers the content but does not call Bootstrapper3rd itself, so finding the services
    // later shows that loading the first scene ran the hook.
    services::RegisterContent();
    engine::SceneManager::Register("FirstScene", [](engine::Scene&) {
        engine::GameObject::Create("Reader")->AddComponent<ServicesReader>();
    });
    engine::SceneManager::Register("SecondScene", [](engine::Scene&) {});
    ServicesReader::sawAll = false;
    h.LoadScene("FirstScene");
    EXPECT_TRUE(ServicesReader::sawAll);
    auto* services = Bootstrapper3rd::Services();
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->name(), "Services");
    h.RunFrames(3);
    h.LoadScene("SecondScene");
    h.RunFrames(3);
    // Comparing the pointer shows that the same object survived the scene change, not that a new
    // one took its place.
    EXPECT_EQ(Bootstrapper3rd::Services(), services);
    EXPECT_TRUE(AdsManager::Instance);
    // A second request for the hook makes no second object.
    Bootstrapper3rd::Execute();
    EXPECT_EQ(Bootstrapper3rd::Services(), services);
}

TEST(StartupTest, TimeStaysFrozenUntilConsentAnswersThenAdsStart) {
    engine::testing::Harness h;
    FastSettings();
    sdk::ServicesSettings::Current().consent.autoAnswer = "accept";
    sdk::ServicesSettings::Current().consent.autoAnswerSeconds = 2;
    StartServices(h, 2);
    // Two frames in, the form is still waiting for its two-second answer, so game time stands at 0
    // and ads have not begun.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(AdsStartupController::_isInitialized.has_value());
    // RunFor has to move real time here, as scaled time is frozen; 2.5 seconds goes past the
    // answer at 2.
    h.RunFor(2.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    h.RunFrames(20);
    EXPECT_EQ(AdsStartupController::_isInitialized, std::optional<bool>(true));
    EXPECT_TRUE(sdk::SdkHost::Get().Mediation().IsInitialized());
    EXPECT_TRUE(AdmobManager::Instance->IsInitialized());
}

TEST(StartupTest, AnUnansweredFormReleasesTimeAfter30RealSecondsEvenWhenEveryTweenIsKilled) {
    engine::testing::Harness h;
    FastSettings();
    sdk::ServicesSettings::Current().consent.autoAnswer = "";
    StartServices(h, 2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Tweens are killed both early and shortly before the limit, so a release that was itself
    // driven by a tween would never come and time would stay frozen.
    engine::Tweens::KillAll();
    h.RunFor(29.5f);
    engine::Tweens::KillAll();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // 29.5 + 1.0 = 30.5 seconds, which crosses the 30-second limit that had not yet been reached
    // at the check above.
    h.RunFor(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Ads only start when the form answers.
    EXPECT_FALSE(sdk::SdkHost::Get().Mediation().IsInitialized());
    EXPECT_FALSE(AdsStartupController::_isInitialized.has_value());
}

TEST(StartupTest, ConsentGivenInAnEarlierRunStartsAdsAtOnceAndTheMediationSdkOnce) {
    engine::testing::Harness h;
    FastSettings();
    // Must be saved before the start, because the stored answer decides at once whether time is
    // held.
    engine::SaveStore::Open("consent.json").Save("obtained", true);
    StartServices(h, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // released at the controller's start
    // False rather than empty: the ads start is under way after one frame but has not finished.
    EXPECT_EQ(AdsStartupController::_isInitialized, std::optional<bool>(false));
    h.RunFrames(30);
    auto& max = static_cast<sdk::LocalMediationSdk&>(sdk::SdkHost::Get().Mediation());
    // Later frames must not start the mediation SDK again.
    EXPECT_EQ(max.initializeCalls(), 1);
    EXPECT_EQ(AdsStartupController::_isInitialized, std::optional<bool>(true));
}

TEST(StartupTest, ConsentErrorsAreLoggedAndAdsStartAnyway) {
    engine::testing::Harness h;
    engine::LogCapture log;
    FastSettings();
    sdk::ServicesSettings::Current().consent.updateError = "no network";
    StartServices(h, 30);
    EXPECT_TRUE(log.Contains("Failed to gather consent with error: no network", engine::LogLevel::Error));
    // A consent error does not block ads: the mediation SDK still gets initialised after the error
    // is logged.
    EXPECT_TRUE(sdk::SdkHost::Get().Mediation().IsInitialized());
}

TEST(StartupTest, AFailedSecondNetworkStartIsRetriedByALaterInitializeAds) {
    engine::testing::Harness h;
    FastSettings();
    sdk::ServicesSettings::Current().ads.secondNetworkInitFails = true;
    StartServices(h, 30);
    // After the failure the state is empty again rather than false, which leaves room for a later
    // InitializeAds call to try once more.
    EXPECT_FALSE(AdsStartupController::_isInitialized.has_value());
    EXPECT_FALSE(AdmobManager::Instance->IsInitialized());
    sdk::ServicesSettings::Current().ads.secondNetworkInitFails = false;
    AdsStartupController::Instance->InitializeAds();
    h.RunFrames(20);
    EXPECT_TRUE(AdmobManager::Instance->IsInitialized());
    auto& max = static_cast<sdk::LocalMediationSdk&>(sdk::SdkHost::Get().Mediation());
    // The retry reaches the second network only; the mediation SDK had already started and is not
    // initialised twice.
    EXPECT_EQ(max.initializeCalls(), 1);
}

TEST(StartupTest, PrivacyButtonFollowsTheRequirementStatus) {
    for (bool required : {true, false}) {
        SCOPED_TRACE(required);
        engine::testing::Harness h;
        FastSettings();
        sdk::ServicesSettings::Current().consent.privacyOptionsRequired = required;
        int raised = 0;
        // Registered before the start, or the first of the two expected events would be missed.
        auto key = AdsConsentController::OnChangePrivacyButtonStatus.Add([&] { ++raised; });
        StartServices(h, 30);
        AdsConsentController::OnChangePrivacyButtonStatus.Remove(key);
        EXPECT_GE(raised, 2);  // at start, then after the update
        EXPECT_EQ(AdsConsentController::Instance->PrivacyButtonStatus(), required);
    }
}

TEST(StartupTest, SocialActivationAndAStandInThatThrowsIsCaughtAndLogged) {
    engine::testing::Harness h;
    engine::LogCapture log;
    FastSettings();
    auto& s = sdk::ServicesSettings::Current();
    s.throwOn = {"Mediation.InitializeSdk", "Analytics.LogEvent", "Attribution.SendEvent", "Mediation.SetUserId"};
    EXPECT_NO_THROW(StartServices(h, 30));
    auto& social = static_cast<sdk::LocalSocialSdk&>(sdk::SdkHost::Get().Social());
    EXPECT_EQ(social.activations(), 1);
    AdsManager::SetIsCanShowInterAds(true);
    int done = 0;
    // The mediation SDK never started: the request goes to the second network and ends once.
    EXPECT_NO_THROW(AdsManager::Instance->ShowInterstitial([&] { ++done; }, "PanelHome_SelectGame"));
    // Three seconds leave time for the one-second ad to close and for a wrong second callback to
    // show up.
    h.RunFor(3);
    EXPECT_EQ(done, 1);
    EXPECT_NO_THROW(AnalyticsManager::Instance->LogEvent("Select_Game", "GameName", "Glass_Bridge"));
    EXPECT_TRUE(log.Contains("MAX initialise failed: scripted failure of Mediation.InitializeSdk", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("LogEvent Select_Game failed: scripted failure of Analytics.LogEvent", engine::LogLevel::Error));
}

TEST(StartupTest, TheDevKeyAndTestDeviceIdsAreNeverWrittenOrLogged) {
    engine::testing::Harness h;
    engine::LogCapture log;
    FastSettings();
    auto& s = sdk::ServicesSettings::Current();
    s.attribution.devKey = "DEVKEY-SECRET-1234";
    s.testDeviceIds = {"ABCDEF0123456789ABCDEF0123456789"};
    StartServices(h, 40);
    // Proves that the key did reach the manager; otherwise its absence from the log would mean
    // nothing.
    EXPECT_EQ(AppsFlyerManager::Instance->devKey, "DEVKEY-SECRET-1234");
    // Searches for the leading part of each value, so a shortened copy in a message fails the test
    // too.
    for (auto& e : log.entries()) {
        EXPECT_EQ(e.message.find("DEVKEY-SECRET"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("ABCDEF0123456789"), std::string::npos) << e.message;
    }
    for (auto* f : {"attribution.jsonl", "analytics.jsonl"})
        for (auto& l : Lines(f)) EXPECT_EQ(l.dump().find("DEVKEY-SECRET"), std::string::npos);
}
