/*
 * Drives the placeholder ads and the consent dialog the way a player would, with frames, waits and
 * taps. Tests hand an ad or a box to the shared PlaceholderAdPresenter, PlaceholderAdView draws it
 * on the following frames, and callbacks report the countdown's end and the close. Frames must
 * therefore run between a change and the check of what is on screen. The consent tests start the
 * services instead and follow the answer through to the mediation SDK.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/persist/SaveStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/Startup/AdsStartupController.h"
#include "services/UI/ServicesUi.h"
#include "services/sdk/ConsentDialog.h"
#include "services/sdk/LocalConsentSdk.h"
#include "services/sdk/PlaceholderAdPresenter.h"
#include "services/sdk/PlaceholderAdView.h"
#include "services/sdk/SdkHost.h"

using namespace servicestest;
using sdk::PlaceholderAdPresenter;
using sdk::PlaceholderAdView;

namespace {
// Taps go to the middle of the rectangle as laid out now, so the layout must have run first. The
// component's object needs a RectTransform.
engine::Vector2 CentreOf(engine::Component* c) { return c->GetComponent<engine::RectTransform>()->WorldRect().center(); }

// Frames are drawn only when pictures are asked for (MERROW_SHOTS names their folder).
engine::testing::Harness::Options Rendered() {
    engine::testing::Harness::Options o;
    o.render = std::getenv("MERROW_SHOTS") != nullptr;
    return o;
}

void Shot(const char* name) {
    const char* dir = std::getenv("MERROW_SHOTS");
    // Does nothing without the variable or a render system, so tests can call it freely.
    if (dir && engine::RenderSystem::Find())
        engine::RenderSystem::Find()->SaveScreenshot(std::string(dir) + "/" + name + ".png");
}

// A game button under the ads, covering the whole screen.
struct GameUnder {
    int clicks = 0;
    GameUnder() {
        auto* canvas = ServicesUi::ScreenCanvas("GameCanvas", nullptr, 0);
        auto* rt = ServicesUi::Stretch("GameButton", canvas->transform());
        ServicesUi::Fill(rt, engine::Color::FromHex("#2B2D42"), true);
        // The listener keeps the address of this object, so a GameUnder must stay where it was
        // made for as long as its button can be pressed.
        rt->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    }
};
}  // namespace

TEST(PlaceholderViewsTest, RewardedAdCountsDownGrantsOnceThenOffersCloseAndHoldsTheTouches) {
    engine::testing::Harness h(Rendered());
    GameUnder game;
    auto* view = engine::GameObject::Create("Ads")->AddComponent<PlaceholderAdView>();
    int rewards = 0, closed = 0;
    PlaceholderAdPresenter::FullScreen ad;
    ad.network = "Mediation";
    ad.format = "rewarded";
    ad.placement = "Revive";
    // With autoClose off, the end of the countdown only offers the close button; the ad stays
    // until it is tapped.
    ad.seconds = 2;
    ad.autoClose = false;
    ad.onCountdownEnd = [&] { ++rewards; };
    ad.onClosed = [&] { ++closed; };
    ASSERT_TRUE(PlaceholderAdPresenter::Get().ShowFullScreen(ad));
    h.RunFrames(2);
    EXPECT_EQ(view->HeadlineText(), "TEST AD");
    EXPECT_EQ(view->CountdownText(), "2");
    EXPECT_EQ(view->StatusText(), "Reward in 2 s");
    EXPECT_FALSE(view->CloseButtonShown());
    Shot("ad_rewarded_countdown");
    // The middle of the 1080 by 1920 screen, where the game button lies under the ad.
    h.Tap({540, 960});
    EXPECT_EQ(game.clicks, 0);  // the ad holds the touch

    // Just past the 2 second countdown.
    h.RunFor(2.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(view->StatusText(), "Reward granted");
    ASSERT_TRUE(view->CloseButtonShown());
    Shot("ad_rewarded_close");
    // Waiting on after the countdown shows that the reward is not granted again on later frames
    // and that the ad stays open.
    h.RunFor(0.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closed, 0);  // no close by itself
    h.Tap(CentreOf(view->CloseButton()));
    h.RunFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewards, 1);
    // Closing clears the presenter's current ad, and the view empties with it.
    EXPECT_FALSE(PlaceholderAdPresenter::Get().Current().has_value());
    EXPECT_EQ(view->HeadlineText(), "");
    h.Tap({540, 960});
    EXPECT_EQ(game.clicks, 1);  // the game has the touch again
}

TEST(PlaceholderViewsTest, InterstitialNamesFormatAndPlacementAndClosesOnlyAfterItsCountdown) {
    engine::testing::Harness h(Rendered());
    auto* view = engine::GameObject::Create("Ads")->AddComponent<PlaceholderAdView>();
    int closed = 0;
    PlaceholderAdPresenter::FullScreen ad;
    ad.network = "Mediation";
    ad.format = "interstitial";
    ad.placement = "Rate_Close";
    ad.seconds = 2;
    ad.autoClose = false;
    ad.onClosed = [&] { ++closed; };
    ASSERT_TRUE(PlaceholderAdPresenter::Get().ShowFullScreen(ad));
    h.RunFrames(1);
    Shot("ad_interstitial");
    bool sawFormat = false, sawPlacement = false;
    // The format and placement are searched for among all the view's texts. The format appears in
    // capitals as a text of its own, while the placement may be part of a longer line.
    for (auto* t : view->GetComponentsInChildren<engine::Text>()) {
        sawFormat |= t->text == "INTERSTITIAL";
        sawPlacement |= t->text.find("Rate_Close") != std::string::npos;
    }
    EXPECT_TRUE(sawFormat);
    EXPECT_TRUE(sawPlacement);
    // The close button's spot does nothing while the countdown runs.
    h.Tap(CentreOf(view->CloseButton()));
    EXPECT_EQ(closed, 0);
    // Once the 2 seconds have passed, the same spot closes the ad.
    h.RunFor(2.1f);
    h.Tap(CentreOf(view->CloseButton()));
    EXPECT_EQ(closed, 1);
}

TEST(PlaceholderViewsTest, AdBoxesAreFramedTestAdsWhereTheStandInPutsThem) {
    engine::testing::Harness h(Rendered());
    auto* view = engine::GameObject::Create("Ads")->AddComponent<PlaceholderAdView>();
    float d = sdk::ServicesSettings::Current().ads.screenDensity;
    // Boxes are given in dp, so the pixel size of the screen is divided by the density. At a
    // density of 3 the screen is 360 dp wide, the left edge is (360 - 300) / 2 = 30 dp, and the
    // box covers pixels 90 to 990, centred on 540.
    PlaceholderAdPresenter::Box mrec{"MREC", {(1080 / d - 300) * 0.5f, 100}, {300, 250}, true};
    // The banner's top edge is its own height above the bottom of the screen: at a density of 3,
    // 640 - 50 = 590 dp.
    PlaceholderAdPresenter::Box banner{"BANNER", {0, 1920 / d - 50}, {1080 / d, 50}, true};
    PlaceholderAdPresenter::Get().SetBox("mediation_mrec", mrec);
    PlaceholderAdPresenter::Get().SetBox("mediation_banner", banner);
    h.RunFrames(2);
    Shot("ad_boxes");
    ASSERT_TRUE(view->BoxShown("mediation_mrec"));
    ASSERT_TRUE(view->BoxShown("mediation_banner"));
    engine::RectTransform* box = nullptr;
    // The view names each box object after its key, which is how the right rectangle is found.
    for (auto* rt : view->GetComponentsInChildren<engine::RectTransform>())
        if (rt->gameObject()->name() == "Box_mediation_mrec") box = rt;
    ASSERT_NE(box, nullptr);
    auto r = box->WorldRect();
    EXPECT_NEAR(r.width, 300 * d, 1.0f);
    EXPECT_NEAR(r.height, 250 * d, 1.0f);
    // World y grows upwards while the box offset counts down from the top, so the offset is
    // subtracted: at a density of 3 the upper edge is at 1920 - 300 = 1620.
    EXPECT_NEAR(r.yMax(), 1920 - 100 * d, 1.0f);  // dp are measured from the top
    EXPECT_NEAR(r.center().x, 540, 1.0f);
    // Boxes are kept by key, so hiding one leaves the other on screen.
    PlaceholderAdPresenter::Get().HideBox("mediation_mrec");
    h.RunFrames(1);
    EXPECT_FALSE(view->BoxShown("mediation_mrec"));
    EXPECT_TRUE(view->BoxShown("mediation_banner"));
}

TEST(PlaceholderViewsTest, FirstLaunchAsksConsentInGameAndTheAnswerIsKept) {
    auto dir = std::filesystem::temp_directory_path() / "merrow_consent_dialog";
    // An answer left by an earlier run would keep the dialog from opening, so the folder is
    // cleared to make this a first launch.
    std::filesystem::remove_all(dir);
    {
        auto o = Rendered();
        o.dataDir = dir;
        // The folder must survive the end of this block, because the second launch reads the
        // answer from it. The two blocks keep the harnesses apart, so the first is gone before the
        // second starts.
        o.keepDataDir = true;
        engine::testing::Harness h(o);
        FastSettings();
        sdk::ServicesSettings::Current().consent.autoAnswer = "";
        StartServices(h, 10);
        auto* dialog = engine::FindObjectOfType<sdk::ConsentDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->IsOpen());
        EXPECT_EQ(dialog->TitleText(), "Your privacy");
        // The game stands still while the question is open; the answer sets time running again.
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        Shot("consent_dialog");
        h.Tap(CentreOf(dialog->ConsentButton()));
        h.RunFrames(20);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(sdk::SdkHost::Get().Mediation().IsInitialized());
        auto* consent = dynamic_cast<sdk::LocalConsentSdk*>(&sdk::SdkHost::Get().Consent());
        ASSERT_NE(consent, nullptr);
        EXPECT_TRUE(consent->ConsentGiven());
    }
    {
        engine::testing::Harness::Options o;
        o.dataDir = dir;
        engine::testing::Harness h(o);
        FastSettings();
        // Nobody answers in this launch, so the mediation SDK can only have started from the
        // answer kept in the folder.
        sdk::ServicesSettings::Current().consent.autoAnswer = "";
        StartServices(h, 10);
        EXPECT_FALSE(engine::FindObjectOfType<sdk::ConsentDialog>()->IsOpen());
        EXPECT_TRUE(sdk::SdkHost::Get().Mediation().IsInitialized());
    }
}

TEST(PlaceholderViewsTest, DecliningStillStartsAdsAndADialogGoneAnswersNo) {
    engine::testing::Harness h;
    FastSettings();
    sdk::ServicesSettings::Current().consent.autoAnswer = "";
    StartServices(h, 10);
    auto* dialog = engine::FindObjectOfType<sdk::ConsentDialog>();
    ASSERT_TRUE(dialog->IsOpen());
    dialog->DeclineButton()->Press();
    h.RunFrames(20);
    auto* consent = dynamic_cast<sdk::LocalConsentSdk*>(&sdk::SdkHost::Get().Consent());
    EXPECT_FALSE(consent->ConsentGiven());
    // Obtained means that the question was answered, not that the answer was yes; the ads start in
    // either case.
    EXPECT_EQ(consent->GetConsentStatus(), sdk::ConsentStatus::Obtained);
    EXPECT_TRUE(sdk::SdkHost::Get().Mediation().IsInitialized());

    // A form opened with no dialog left is answered "no consent" rather than left waiting.
    bool answered = false, given = true;
    dialog->Show(true, [&](bool c) {
        answered = true;
        given = c;
    });
    // The frame after Destroy lets the removal take effect, and by then the waiting callback must
    // have been called.
    engine::Destroy(dialog->gameObject());
    h.RunFrames(1);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(given);
}
