/*
 * Drives the MREC through the local mediation SDK for its two users: panels and popups, which go
 * through MrecAdsLoader, and the bottom placement, where MrecBannerController alternates it with
 * the native banner. Both share one MREC in the SDK, so several tests check that one user takes it
 * over or leaves it alone correctly. The fixtures start the services and build the scene in code;
 * the tests then raise panel, popup, rate, loading and switch events and let time run.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "framework/SceneManagement/LoadingScreenManager.h"
#include "framework/UI/PanelBase.h"
#include "framework/UI/PopupBase.h"
#include "services/Ads/AdsManager.h"
#include "services/Ads/BannerAdsLoader.h"
#include "services/Ads/MrecAdsLoader.h"
#include "services/Ads/MrecBannerController.h"
#include "services/Ads/Native/NativeBannerController.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/Rate/RateManager.h"
#include "services/sdk/LocalMediationSdk.h"
#include "services/sdk/SdkHost.h"

using namespace servicestest;
using R = EnumRemoteVariable;

namespace {
// Starts the services with an MREC that fills or keeps failing, then builds three panels and a
// loader. PanelGameplay is the one panel on the loader's list of panels without an MREC.
struct MrecFixture : ::testing::Test {
    engine::testing::Harness h;
    MrecAdsLoader* loader = nullptr;
    PanelBase *home = nullptr, *shop = nullptr, *gameplay = nullptr;

    // SetUp reads this, so a derived fixture has to set it in its constructor, which runs before
    // SetUp.
    bool mrecFills = true;
    void SetUp() override {
        FastSettings();
        // Must come before the services start, because the first MREC load happens during that
        // start.
        if (!mrecFills) sdk::ServicesSettings::Current().ads.failLoads["mrec"] = 1000;
        StartServices(h, 90);
        ASSERT_EQ(AdsManager::Instance->IsMrecLoaded(), mrecFills);
        home = Panel("PanelHome");
        shop = Panel("PanelShop");
        gameplay = Panel("PanelGameplay");
        // The panels are made first, since the loader's list refers to gameplay.
        loader = engine::GameObject::Create("MrecAdsLoader")->AddComponent<MrecAdsLoader>([&](MrecAdsLoader& l) {
            l._panelNotShows.emplace_back(gameplay);
        });
        h.RunFrames(1);
    }
    static PanelBase* Panel(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.interactable = false; });
        return go->AddComponent<PanelBase>();
    }
    // The cast is unchecked and relies on the host running the local SDK, whose counters and MREC
    // state the tests read.
    sdk::LocalMediationSdk& max() { return static_cast<sdk::LocalMediationSdk&>(sdk::SdkHost::Get().Mediation()); }
    // The loader's own view of the MREC, which can differ from max().mrecShown(): under the
    // loading overlay it stays true while the SDK shows nothing.
    bool MrecUp() const { return loader->IsMrecShowed(); }
};
}  // namespace

TEST_F(MrecFixture, PanelsBringTheMrecUpUnlessAListedPanelIsVisible) {
    engine::Vector2 size = AdsManager::Instance->GetMRecPixelSize();
    auto safe = engine::Screen::safeArea();
    EXPECT_FLOAT_EQ(loader->MrecPosition().x, (safe.width - size.x) * 0.5f);
    // The y position counts from the top and takes 85% of the free height: with 1000 px free, the
    // MREC starts at 850 and leaves 150 below.
    EXPECT_FLOAT_EQ(loader->MrecPosition().y, (safe.height - size.y) * 0.85f);
    EXPECT_EQ(ServiceHooks::Mrec.Get(), loader);

    home->Show();
    EXPECT_TRUE(MrecUp());
    EXPECT_TRUE(max().mrecShown());
    float d = sdk::ServicesSettings::Current().ads.screenDensity;
    // The loader works in pixels and the SDK in density-independent units, hence the division.
    EXPECT_NEAR(max().mrecPositionDp().y, loader->MrecPosition().y / d, 0.01f);

    gameplay->Show();  // a listed panel: the MREC goes
    EXPECT_FALSE(MrecUp());
    EXPECT_FALSE(max().mrecShown());
    shop->Show();  // the listed panel is still visible
    EXPECT_FALSE(MrecUp());
    gameplay->Hide();
    h.RunFrames(2);
    EXPECT_FALSE(MrecUp());  // hiding runs no rule
    home->Show();
    EXPECT_TRUE(MrecUp());
    EXPECT_TRUE(loader->CanShowMREC(home));
    // A listed panel is refused for itself, even though it is hidden at this point.
    EXPECT_FALSE(loader->CanShowMREC(gameplay));
}

TEST_F(MrecFixture, AForcedMrecSurvivesPanelEventsUntilHiddenAndARefusedOneLeavesTheRuleOn) {
    loader->ShowMREC(true);
    ASSERT_TRUE(MrecUp());
    gameplay->Show();
    EXPECT_TRUE(MrecUp());
    loader->HideMREC();
    EXPECT_FALSE(MrecUp());
    // Hiding also ends the forced state; if it stayed set, later panel events would no longer run
    // the rule.
    EXPECT_FALSE(loader->IgnoreCheck());

    // While the listed panel is visible a forced MREC is refused and the rule stays in force.
    loader->ShowMREC(true);
    EXPECT_FALSE(MrecUp());
    // A refused request must not leave the forced state on, because no MREC is up whose hiding
    // would clear it.
    EXPECT_FALSE(loader->IgnoreCheck());
    gameplay->Hide();
    h.RunFrames(2);
    home->Show();
    EXPECT_TRUE(MrecUp());

    // The item choosers' MREC ignores every test.
    loader->HideMREC();
    gameplay->Show();
    loader->ShowMRECIgnoreCheck();
    EXPECT_TRUE(MrecUp());
    EXPECT_TRUE(max().mrecShown());
}

TEST_F(MrecFixture, PopupsOpenAndCloseOnlyTheMrecTheyForced) {
    auto* popupObject = engine::GameObject::Create("Popup");
    // Switched off before PopupBase is added, so the popup starts closed and Show is what opens
    // it.
    popupObject->SetActive(false);
    auto* popup = popupObject->AddComponent<PopupBase>();
    popup->Show();
    EXPECT_TRUE(MrecUp());
    popup->Hide();
    h.RunFrames(2);
    EXPECT_FALSE(MrecUp());
    home->Show();  // an MREC already up stays when the popup closes
    popup->Show();
    popup->Hide();
    h.RunFrames(2);
    EXPECT_TRUE(MrecUp());
}

TEST_F(MrecFixture, TheRatePopupKeepsTheMrecAwayAndItsCloseRunsThePanelRule) {
    auto* rateObject = engine::GameObject::Create("Rate");
    auto* rate = rateObject->AddComponent<Orvane::Rate::RateManager>();
    h.RunFrames(1);
    rate->ShowPopup();
    home->Show();
    EXPECT_FALSE(MrecUp());
    loader->ShowMREC(true);
    EXPECT_FALSE(MrecUp());
    rate->HidePopup();
    // Time, not just a frame, is given for the popup to close. No panel is shown again after it,
    // so the MREC comes from the close itself, with home still up.
    h.RunFor(0.3f);
    EXPECT_TRUE(MrecUp());
}

TEST_F(MrecFixture, TheLoadingOverlayHidesAShownMrecAndBringsItBack) {
    home->Show();
    ASSERT_TRUE(max().mrecShown());
    LoadingScreenManager::OnLoad.Raise(true);
    EXPECT_FALSE(max().mrecShown());
    EXPECT_TRUE(MrecUp());  // still counted as shown
    LoadingScreenManager::OnLoad.Raise(false);
    EXPECT_TRUE(max().mrecShown());
    loader->HideMREC();
    LoadingScreenManager::OnLoad.Raise(false);  // nothing shown: nothing comes back
    EXPECT_FALSE(max().mrecShown());
}

namespace {
// Adds the bottom placement: a zone that starts inactive and a controller that opens and sizes it.
// The remote times give a cycle of 5 s of MREC followed by 10 s of native banner, and they are set
// before the controller exists.
struct BottomFixture : MrecFixture {
    explicit BottomFixture(bool fills = true) { mrecFills = fills; }
    MrecBannerController* bottom = nullptr;
    engine::GameObject* zone = nullptr;
    void SetUp() override {
        MrecFixture::SetUp();
        SetRemote(R::time_auto_close_mrec_banner, 5LL);
        SetRemote(R::time_refresh_mrec_banner, 10LL);
        zone = engine::GameObject::Create("MrecBannerZone");
        // The zone needs a RectTransform, because the controller sets its size and position
        // through the reference passed below.
        auto* rt = zone->ReplaceTransform<engine::RectTransform>();
        zone->SetActive(false);
        bottom = engine::GameObject::Create("Bottom")->AddComponent<MrecBannerController>([&](MrecBannerController& c) {
            c._mrecBannerZone.Reset(zone);
            c._mrecBannerRect.Reset(rt);
        });
        h.RunFrames(1);
    }
    // Also false when no native banner controller exists, so a false result alone does not prove
    // that one was hidden.
    bool NativeShown() {
        auto* n = NativeBannerController::I.get();
        return n && n->NativeAdsBannerView()->gameObject()->activeSelf();
    }
    // The MREC sits at the bottom centre.
    bool MrecAtBottom() {
        // The top edge of a 250-unit-high MREC that touches the bottom of a 1920 px screen. At a
        // density of 2 that is 960 - 250 = 710.
        float d = sdk::ServicesSettings::Current().ads.screenDensity;
        return max().mrecShown() && std::abs(max().mrecPositionDp().y - (1920 / d - 250)) < 0.5f;
    }
};
}  // namespace

TEST_F(BottomFixture, TheZoneIsAsTallAsTheMrecPlusRoom) {
    auto* rt = zone->GetComponent<engine::RectTransform>();
    // This local h hides the fixture's harness of the same name for the rest of the test. The
    // zone's centre sits at half this height, which puts its lower edge on the anchor line.
    float h = AdsManager::Instance->GetMRecPixelSize().y + 150.0f;  // the canvas is as tall as the screen
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, h);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, h * 0.5f);
}

TEST_F(BottomFixture, TheCycleAlternatesTheBottomMrecWithTheNativeBanner) {
    bottom->ShowBanner();
    EXPECT_TRUE(MrecAtBottom());
    EXPECT_TRUE(zone->activeSelf());
    EXPECT_FALSE(NativeShown());
    EXPECT_FALSE(AdsManager::Instance->IsMrecShow);  // not a panel MREC
    // Just past the 5 s close time; the 10 s run below then passes the refresh time, so the MREC
    // is back after about 15 s in total.
    h.RunFor(5.1f);
    EXPECT_FALSE(max().mrecShown());
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_TRUE(NativeShown());
    h.RunFor(10.0f);
    EXPECT_TRUE(MrecAtBottom());

    // A panel MREC ends the cycle: the zone closes and the native banner shows.
    home->Show();
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_TRUE(NativeShown());
    EXPECT_TRUE(MrecUp());
    // Longer than a whole 15 s cycle, so a cycle that had survived the panel's MREC would have
    // opened the zone again by now.
    h.RunFor(20.0f);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_TRUE(MrecUp());
    EXPECT_FALSE(bottom->IsBottomMrecShown());
    // Hiding the bottom placement leaves the panel's MREC alone.
    bottom->HideBanner();
    EXPECT_TRUE(max().mrecShown());
    EXPECT_FALSE(NativeShown());
}

// TEST_F builds its fixture without arguments, so this type passes the no-fill choice on.
struct BottomNoFill : BottomFixture {
    BottomNoFill() : BottomFixture(false) {}
};

TEST_F(BottomNoFill, AnMrecThatNeverLoadsLeavesTheNativeBannerAndIsAskedForEveryCycle) {
    int creates = max().mrecCreates();
    bottom->ShowBanner();
    for (int cycle = 1; cycle <= 3; ++cycle) {
        // One request comes at once from ShowBanner and one more after each refresh. Without an
        // MREC on screen there is no 5 s phase, so a cycle lasts 10 s here.
        EXPECT_EQ(max().mrecCreates() - creates, cycle);
        EXPECT_FALSE(max().mrecShown());
        EXPECT_TRUE(NativeShown());
        EXPECT_FALSE(zone->activeSelf());
        h.RunFor(10.0f);
    }
}

TEST_F(BottomFixture, TheLoadedFlagFollowsTheCurrentViewSoAFailedReloadIsNotShown) {
    auto* ads = AdsManager::Instance.get();
    // Hiding keeps the view's ad: the next cycle shows it again without a new load.
    bottom->ShowBanner();
    int creates = max().mrecCreates();
    h.RunFor(5.1f);
    EXPECT_FALSE(max().mrecShown());
    EXPECT_TRUE(ads->IsMrecLoaded());
    h.RunFor(10.0f);
    EXPECT_TRUE(MrecAtBottom());
    EXPECT_EQ(max().mrecCreates(), creates);
    bottom->HideBanner();

    // A new view is not ready until it fills; when it does not, the flag stays down.
    sdk::ServicesSettings::Current().ads.failLoads["mrec"] = 1;
    // Just one failure is queued: this view stays empty and the next one created fills. The loaded
    // flag drops as soon as the new view is made, before the SDK has answered.
    ads->CreateMRec();
    EXPECT_FALSE(ads->IsMrecLoaded());
    h.RunFrames(3);
    EXPECT_FALSE(max().mrecLoaded());
    EXPECT_FALSE(ads->IsMrecLoaded());

    // So the cycle asks for another instead of showing the empty view, and shows that one once it fills.
    creates = max().mrecCreates();
    bottom->ShowBanner();
    EXPECT_EQ(max().mrecCreates(), creates + 1);
    EXPECT_FALSE(max().mrecShown());
    EXPECT_TRUE(NativeShown());
    h.RunFrames(3);
    EXPECT_TRUE(ads->IsMrecLoaded());
    // The second view has filled by now, but it is not swapped in halfway; it waits for the next
    // refresh.
    h.RunFor(10.0f);
    EXPECT_TRUE(MrecAtBottom());
    EXPECT_FALSE(NativeShown());
}

TEST_F(BottomFixture, SwitchesRemoveAdsHideAndTheLoadingOverlay) {
    struct Case {
        const char* name;
        bool organic, organicSwitch, paidSwitch;
        bool cycle;
    };
    // In each case the switch for the other kind of user has the opposite value, so reading the
    // wrong one would turn the result around.
    const Case cases[] = {
        {"organic, switch on", true, true, false, true},
        {"organic, switch off", true, false, true, false},
        {"paid, switch on", false, false, true, true},
        {"paid, switch off", false, true, false, false},
    };
    for (const auto& c : cases) {
        AppsFlyerManager::SetIsUserOrganic(c.organic);
        SetRemote(R::mrec_banner_on_off_user_organic, c.organicSwitch);
        SetRemote(R::mrec_banner_on_off_user_paid, c.paidSwitch);
        bottom->ShowBanner();
        EXPECT_EQ(MrecAtBottom(), c.cycle) << c.name;
        EXPECT_EQ(NativeShown(), !c.cycle) << c.name;
        bottom->HideBanner();
        EXPECT_FALSE(max().mrecShown()) << c.name;
        EXPECT_FALSE(NativeShown()) << c.name;
        EXPECT_FALSE(zone->activeSelf()) << c.name;
    }
    // The last case left a paid user with the switch off, so the cycle is made possible again for
    // the steps below.
    AppsFlyerManager::SetIsUserOrganic(true);
    SetRemote(R::mrec_banner_on_off_user_organic, true);

    // The loading overlay ends the cycle; afterwards only the native banner returns.
    bottom->ShowBanner();
    LoadingScreenManager::OnLoad.Raise(true);
    EXPECT_FALSE(max().mrecShown());
    EXPECT_FALSE(NativeShown());
    LoadingScreenManager::OnLoad.Raise(false);
    EXPECT_TRUE(NativeShown());
    // Longer than the 10 s refresh, so an MREC that stays away shows the cycle has ended and is
    // not merely between two turns.
    h.RunFor(12.0f);
    EXPECT_FALSE(max().mrecShown());

    // The collapse button closes the bottom MREC and the zone.
    bottom->ShowBanner();
    bottom->CollapseOnClick();
    EXPECT_FALSE(max().mrecShown());
    EXPECT_FALSE(zone->activeSelf());

    // Hidden first, so that the false results below speak for the two refused calls and not for a
    // banner left from before.
    bottom->HideBanner();
    AdsManager::RemoveAds();
    bottom->ShowBanner();
    bottom->ShowSmallBanner();
    EXPECT_FALSE(bottom->IsShow());
    EXPECT_FALSE(NativeShown());
    // The removal is set through a static call and not through the fixture's objects, so it is
    // undone here.
    AdsManager::ResetRemoveAds();
}

TEST_F(BottomFixture, TheRateCheckTakesTheBottomPlacementAway) {
    bottom->ShowBanner();
    // Created after the banner is up, so the check has a running bottom placement to take down.
    // Both halves of the cycle must go, the native banner included.
    auto* rate = engine::GameObject::Create("Rate")->AddComponent<Orvane::Rate::RateManager>();
    rate->CheckShowRate();
    EXPECT_TRUE(rate->IsShow());
    EXPECT_FALSE(bottom->IsShow());
    EXPECT_FALSE(max().mrecShown());
    EXPECT_FALSE(NativeShown());
}

TEST_F(BottomFixture, BannerLoaderShowsTheBannerWhileEnabled) {
    auto* go = engine::GameObject::Create("BannerLoader");
    go->AddComponent<BannerAdsLoader>();
    // No frame is run in between: adding the component to an active object shows the banner at
    // once, and deactivating the object hides it just as directly.
    EXPECT_TRUE(NativeShown());
    go->SetActive(false);
    EXPECT_FALSE(NativeShown());
}
