/*
 * Drives the rating popup through a test Harness and checks when it appears, how stars and the
 * backdrop change it, and what closing it sets off. RateFixture starts the services with quick
 * settings, instantiates the popup prefab and counts OnHide events; its tests then act on that
 * manager through `rate`. The rated and closed-before flags are static on RateManager, so the
 * table-driven tests set the ones they depend on again for each case. The two
 * RateLevelConditionTest cases build their own Harness, one to try level and interval pairs, the
 * other to let OrvaneRate make the popup.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ServicesTestSupport.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/persist/SaveStore.h"
#include "engine/render/RenderSystem.h"
#include "services/Ads/AdsManager.h"
#include "services/Rate/OrvaneRate.h"
#include "services/Rate/RateManager.h"
#include "services/Rate/RatePopupTemplate.h"
#include "services/sdk/LocalReviewSdk.h"
#include "services/sdk/SdkHost.h"

using namespace servicestest;
using Orvane::Rate::RateManager;
using R = EnumRemoteVariable;

namespace {
// Rendering depends on MERROW_SHOTS, the same variable Shot reads as its output folder, so a run
// without it asks for no renderer and saves no pictures.
engine::testing::Harness::Options Options() {
    engine::testing::Harness::Options o;
    o.render = std::getenv("MERROW_SHOTS") != nullptr;
    return o;
}

struct RateFixture : ::testing::Test {
    engine::testing::Harness h{Options()};
    RateManager* rate = nullptr;
    int hides = 0;
    engine::HandlerKey hideKey;

    // The quick settings go in before the services start, so the start-up itself runs without
    // delays. The two frames at the end let the new manager start, which is when it prepares its
    // review.
    void SetUp() override {
        FastSettings();
        StartServices(h, 60);
        auto* go = engine::Instantiate(*engine::Prefabs::Get(Orvane::Rate::RatePopupTemplate::TemplateName));
        rate = go->GetComponent<RateManager>();
        hideKey = RateManager::OnHide.Add([this] { ++hides; });
        h.RunFrames(2);
    }
    // OnHide belongs to the class and the handler captures this fixture, so a handler left behind
    // would be called on a destroyed object.
    void TearDown() override { RateManager::OnHide.Remove(hideKey); }
    // Lets the slide in or out finish.
    void Settle() { h.RunFor(0.3f); }
    // Can still be true while IsShow() is false, because the canvas stays enabled until the slide
    // out has ended.
    bool CanvasOn() const { return rate->canvas->enabled(); }
    int LitStars() const {
        int n = 0;
        for (auto& s : rate->starsOn) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    sdk::LocalReviewSdk& review() { return static_cast<sdk::LocalReviewSdk&>(sdk::SdkHost::Get().Review()); }
    // Does nothing unless the folder variable is set and a render system exists, so tests can call
    // it unconditionally.
    void Shot(const char* name) {
        const char* dir = std::getenv("MERROW_SHOTS");
        if (dir && engine::RenderSystem::Find()) engine::RenderSystem::Find()->SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
};
}  // namespace

TEST_F(RateFixture, TheCheckAlwaysOpensTheInterstitialGateAndShowsThePopupOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool filterOn, rated, closedBefore;
        bool shows;
    };
    const Case cases[] = {
        {"first result", true, false, false, true},
        {"switched off remotely", false, false, false, false},
        {"already rated", true, true, false, false},
        {"closed once before", true, false, true, false},
    };
    for (const auto& c : cases) {
        SetRemote(R::rating_filter_on_off, c.filterOn);
        RateManager::SetIsRated(c.rated);
        RateManager::SetIsCallShowRate(c.closedBefore);
        // The gate is closed before each check, so finding it open afterwards can be put down to
        // CheckShowRate, even in the cases where no popup appears.
        AdsManager::SetIsCanShowInterAds(false);
        rate->CheckShowRate();
        EXPECT_TRUE(AdsManager::IsCanShowInterAds()) << c.name;
        EXPECT_EQ(rate->IsShow(), c.shows) << c.name;
        EXPECT_EQ(CanvasOn(), c.shows) << c.name;
        if (c.shows) {
            Settle();
            EXPECT_FLOAT_EQ(rate->container->anchoredPosition().y, 0.0f);
            EXPECT_FLOAT_EQ(rate->canvasGroup->alpha(), 1.0f);
            EXPECT_EQ(LitStars(), 0);
            EXPECT_TRUE(rate->objSubmitGray->activeSelf());
            // A check while it shows changes nothing.
            rate->CheckShowRate();
            EXPECT_TRUE(rate->IsShow());
            // Hides the popup and waits out the slide, so the next case starts from a disabled
            // canvas; its flags are overwritten at the top of the loop.
            rate->HidePopup();
            Settle();
        }
    }
}

TEST_F(RateFixture, ThreeStarsOpenFeedbackThenTheBackdropSlidesItOutOnceAndAsksForTheCloseInterstitial) {
    rate->CheckShowRate();
    // The backdrop only closes once the popup is in.
    rate->btnBackdrop->Press();
    EXPECT_TRUE(rate->IsShow());
    Settle();
    // Star indexes start at 0, so index 2 lights three stars.
    rate->OnStarClick(2);
    EXPECT_EQ(LitStars(), 3);
    EXPECT_TRUE(rate->objSubmitGreen->activeSelf());
    EXPECT_FALSE(rate->objSubmitGray->activeSelf());
    EXPECT_FALSE(rate->titleObject->activeSelf());
    Settle();
    EXPECT_TRUE(rate->showFB);
    EXPECT_FLOAT_EQ(rate->feedbackObj->transform()->localScale().x, 1.0f);
    // The star row moves up to topPoint when feedback opens; the half-unit tolerance allows for
    // rounding in the layout.
    EXPECT_NEAR(rate->starRow->position().y, rate->topPoint->position().y, 0.5f);
    Shot("rate_feedback");
    EXPECT_FALSE(RateManager::IsRated());

    rate->btnBackdrop->Press();
    rate->btnBackdrop->Press();  // a second tap while it slides out
    rate->HidePopup();
    // The shown state drops on the first press, while the canvas and OnHide wait for the slide.
    // That is why the repeated closes must still end in a single hide event.
    EXPECT_FALSE(rate->IsShow());
    EXPECT_TRUE(CanvasOn());  // still sliding
    EXPECT_EQ(hides, 0);
    Settle();
    EXPECT_FALSE(CanvasOn());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(RateManager::IsCallShowRate());
    // Longer than the one-second ad from FastSettings, so a second close interstitial would have
    // time to show up in the list below.
    h.RunFor(2.0f);
    EXPECT_EQ(Placements("inters_call_show"), (std::vector<std::string>{"Rate_Close"}));

    // The next result panel asks no more.
    rate->CheckShowRate();
    EXPECT_FALSE(rate->IsShow());
}

TEST_F(RateFixture, FiveStarsLaunchTheReviewAndCloseAtOnce) {
    rate->CheckShowRate();
    Settle();
    Shot("rate_popup");
    ASSERT_TRUE(rate->HasPreparedReview());  // prepared when the manager started
    // Index 4 is the fifth star. It marks the player as rated and closes the popup without opening
    // feedback.
    rate->OnStarClick(4);
    EXPECT_EQ(LitStars(), 5);
    EXPECT_FALSE(rate->IsShow());
    EXPECT_TRUE(RateManager::IsRated());
    EXPECT_FALSE(rate->showFB);
    h.RunFrames(5);
    EXPECT_EQ(review().launches(), 1);
    // A prepared review is used up by its launch.
    EXPECT_FALSE(rate->HasPreparedReview());
    // The store page is the fallback for a failed review, so a successful launch must not open it.
    EXPECT_NE(engine::Application::lastOpenedUrl(), "https://store.example.com/apps/details?id=com.merrowfest.minigames");
}

TEST_F(RateFixture, ReviewFailuresFallBackToTheStorePage) {
    struct Case {
        const char* name;
        bool requestOk, launchOk;
        int launches;
    };
    // A failed launch still counts as one launch, while a failed request leaves nothing to launch
    // and gives 0. Both must end at the store page.
    const Case cases[] = {
        {"the launch fails", true, false, 1},
        {"no review can be prepared", false, true, 0},
    };
    const std::string store = "https://store.example.com/apps/details?id=com.merrowfest.minigames";
    for (const auto& c : cases) {
        auto& s = sdk::ServicesSettings::Current().review;
        s.requestSucceeds = c.requestOk;
        s.launchSucceeds = c.launchOk;
        // A fresh manager prepares under these settings.
        engine::Destroy(rate->gameObject());
        h.RunFrames(1);
        rate = engine::Instantiate(*engine::Prefabs::Get(Orvane::Rate::RatePopupTemplate::TemplateName))
                   ->GetComponent<RateManager>();
        h.RunFrames(3);
        // The counter is compared as a difference, so launches from before this point do not
        // affect the case.
        int launchesBefore = review().launches();
        int urls = 0;
        engine::Application::SetUrlOpener([&](const std::string& url) {
            if (url == store) ++urls;
            return true;
        });
        // The five-star click of the previous case leaves the rated flag set, so both flags are
        // cleared before the popup is shown again.
        RateManager::SetIsRated(false);
        RateManager::SetIsCallShowRate(false);
        rate->ShowPopup();
        Settle();
        rate->OnStarClick(4);
        h.RunFrames(10);
        EXPECT_EQ(review().launches() - launchesBefore, c.launches) << c.name;
        EXPECT_EQ(urls, 1) << c.name;  // once, not once per failed step
        // The opener captures `urls` and `store` by reference and must be removed before they go
        // out of scope.
        engine::Application::SetUrlOpener(nullptr);
    }
}

TEST(RateLevelConditionTest, ShowsAtTheRemoteLevelAndEveryIntervalAfter) {
    engine::testing::Harness h;
    FastSettings();
    StartServices(h, 5);
    auto* rate = engine::Instantiate(*engine::Prefabs::Get(Orvane::Rate::RatePopupTemplate::TemplateName))
                     ->GetComponent<RateManager>();
    SetRemote(R::level_show_rate, 3LL);
    struct Case {
        int level, interval;
        bool rated, shows;
    };
    // With the remote level at 3 and interval 2, level 5 shows because 5 - 3 = 2 is a whole
    // interval, while level 6 leaves a remainder of 1. Interval 0 accepts level 3 but not 4, and
    // interval -1 accepts level 9. A player who has rated sees nothing, even at a level that would
    // otherwise match.
    const Case cases[] = {
        {3, 0, false, true},  {4, 0, false, false}, {9, -1, false, true}, {5, 2, false, true},
        {6, 2, false, false}, {3, 2, false, true},  {3, 0, true, false},  {9, -1, true, false},
    };
    for (const auto& c : cases) {
        RateManager::SetIsRated(c.rated);
        EXPECT_EQ(rate->ShowPopupWithLevelCondition(c.level, c.interval), c.shows)
            << "level " << c.level << " interval " << c.interval << " rated " << c.rated;
        EXPECT_EQ(rate->IsShow(), c.shows);
        // Also runs after cases that showed nothing, so every case starts hidden.
        rate->HidePopup();
        h.RunFor(0.3f);
    }
}

// Does not use RateFixture, which would already have made a manager and hidden whether OrvaneRate
// makes one.
TEST(RateLevelConditionTest, OrvaneRateMakesThePopupFromItsTemplate) {
    engine::testing::Harness h;
    FastSettings();
    StartServices(h, 5);
    auto* caller = engine::GameObject::Create("Caller")->AddComponent<Orvane::Rate::OrvaneRate>();
    caller->CallRatePopup();
    ASSERT_NE(RateManager::I(), nullptr);
    EXPECT_TRUE(RateManager::I()->IsShow());
    caller->rateTemplate = "NoSuchTemplate";
    caller->CallRatePopup();  // logged, nothing made
}
