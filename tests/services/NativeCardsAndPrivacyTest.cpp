#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/UI/PanelBase.h"
#include "services/Ads/AdsManager.h"
#include "services/Ads/Native/NativeAdsUI.h"
#include "services/Ads/Native/NativeClickChecker.h"
#include "services/Startup/AdsConsentController.h"
#include "services/Startup/ButtonPrivacyOption.h"
#include "services/Startup/ButtonPrivacyOptionChecker.h"
#include "services/sdk/ConsentDialog.h"
#include "services/sdk/LocalNativeAd.h"
#include "services/sdk/LocalSecondAdSdk.h"
#include "services/sdk/SdkHost.h"

using namespace servicestest;
using R = EnumRemoteVariable;

namespace {
PanelBase* Panel(const char* name) {
    auto* go = engine::GameObject::Create(name);
    // The CanvasGroup goes on before PanelBase, so it is already there, and not interactable, when
    // the panel component is added.
    go->AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.interactable = false; });
    return go->AddComponent<PanelBase>();
}
}  // namespace

TEST(NativeClickCheckerTest, CardsTakeClicksOnlyUnderAnAllowedPanelAndNoBlockingOne) {
    engine::testing::Harness h;
    auto* catalogue = Panel("PanelCatalogue");
    auto* settings = Panel("PopupSettings");
    std::vector<bool> raised;
    auto key = NativeClickChecker::OnChangeNativeClick.Add([&](bool v) { raised.push_back(v); });
    auto* checker = engine::GameObject::Create("Checker")->AddComponent<NativeClickChecker>([&](NativeClickChecker& c) {
        c._panelCanClicks.emplace_back(catalogue);
        c._panelCanNotClicks.emplace_back(settings);
    });
    // No panel has been shown yet, so the answer starts at no.
    EXPECT_FALSE(checker->IsCanClickNative());
    struct Step {
        const char* name;
        PanelBase* panel;
        bool show;
        bool canClick;
    };
    // The rows build on each other, because a panel stays as the last row left it. In row two both
    // panels are up and the blocking one wins; in row three the catalogue was never hidden, so
    // clicks come back without showing it again.
    const Step steps[] = {
        {"allowed panel shows", catalogue, true, true},
        {"blocking panel over it", settings, true, false},
        {"blocking panel gone", settings, false, true},
        {"allowed panel gone", catalogue, false, false},
    };
    for (const auto& s : steps) {
        if (s.show)
            s.panel->Show();
        else
            s.panel->Hide();
        h.RunFrames(2);
        EXPECT_EQ(checker->IsCanClickNative(), s.canClick) << s.name;
    }
    // Four rows give four entries; the no that held at the start was not raised.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true, false}));  // raised on changes only
    // No frame runs between Show and ForceBlock, so the check reads what ForceBlock leaves at
    // once.
    catalogue->Show();
    checker->ForceBlock();
    EXPECT_FALSE(checker->IsCanClickNative());
    EXPECT_EQ(raised.back(), false);

    // An empty allow list allows nothing.
    checker->_panelCanClicks.clear();
    catalogue->Show();
    EXPECT_FALSE(checker->IsCanClickNative());
    // The event is static and outlives this test, while the listener holds a reference to the
    // local vector; left in place, a later raise would write to a dead object.
    NativeClickChecker::OnChangeNativeClick.Remove(key);
}

namespace {
// Starts the services and builds one card at the origin, with its content and loading objects as
// children. The five ad parts hang under the content object, so they appear and vanish with it.
struct CardFixture : ::testing::Test {
    engine::testing::Harness h;
    NativeAdsUI* card = nullptr;
    engine::GameObject* cardObject = nullptr;
    void SetUp() override {
        // The settings change before StartServices, so the start-up already runs under them.
        FastSettings();
        StartServices(h, 30);
        cardObject = engine::GameObject::Create("NativeCard");
        auto* content = engine::GameObject::Create("Content", cardObject);
        auto* loading = engine::GameObject::Create("Loading", cardObject);
        auto text = [&](const char* name) { return engine::GameObject::Create(name, content)->AddComponent<engine::Text>(); };
        auto image = [&](const char* name) { return engine::GameObject::Create(name, content)->AddComponent<engine::RawImage>(); };
        card = cardObject->AddComponent<NativeAdsUI>([&](NativeAdsUI& c) {
            c._content.Reset(content);
            c._loading.Reset(loading);
            c._icon.Reset(image("Icon"));
            c._adChoices.Reset(image("AdChoices"));
            c._adHeadline.Reset(text("Headline"));
            c._adCallToAction.Reset(text("CallToAction"));
            c._adAdvertiser.Reset(text("Advertiser"));
            // The line is compared with the card's height on the screen: at y 700 the parts can
            // take clicks, at y 1600 they cannot.
            c.pointCanNotClick = 1500.0f;
        });
        h.RunFrames(1);
    }
    // The cast relies on the host running the local second network. Tests compare this count with
    // an earlier reading instead of expecting a fixed total, so loads made before that reading do
    // not matter.
    int NativeLoads() { return static_cast<sdk::LocalSecondAdSdk&>(sdk::SdkHost::Get().SecondNetwork()).loadRequests("native"); }
};
}  // namespace

TEST_F(CardFixture, TheCardAsksOnceWhenPlacedAndLaysOutTheAd) {
    EXPECT_FALSE(card->_content->activeSelf());
    EXPECT_TRUE(card->_loading->activeSelf());
    h.RunFrames(5);
    EXPECT_FALSE(card->isRequestAds);  // still at the origin: not laid out yet
    int before = NativeLoads();
    // Leaving the origin is what the card takes as being laid out, and it sets off the single
    // request.
    cardObject->transform()->set_position({540, 700, 0});
    h.RunFrames(5);
    EXPECT_TRUE(card->isRequestAds);
    EXPECT_EQ(NativeLoads() - before, 1);
    ASSERT_TRUE(card->nativeAdLoaded);
    EXPECT_TRUE(card->_content->activeSelf());
    EXPECT_FALSE(card->_loading->activeSelf());
    EXPECT_EQ(card->_adHeadline->text, "TEST AD");
    EXPECT_EQ(card->_adCallToAction->text, "INSTALL");
    auto* ad = dynamic_cast<sdk::LocalNativeAd*>(card->nativeAd.get());
    ASSERT_NE(ad, nullptr);
    // One registered part for each view given in SetUp: icon, ad choices, headline, call to action
    // and advertiser.
    EXPECT_EQ(ad->parts().size(), 5u);
    // A further move, as in scrolling, must not ask again, so the difference stays at 1.
    cardObject->transform()->set_position({540, 900, 0});
    h.RunFrames(5);
    EXPECT_EQ(NativeLoads() - before, 1);
}

TEST_F(CardFixture, SwitchedOffTheCardStillCountsAsAskedButLoadsNothing) {
    // The switch has to be off before the move, because the move uses up the card's only request.
    // The flag isRequestAds therefore records that the card had its turn, not that an ad was
    // loaded.
    SetRemote(R::native_ad_on_off, false);
    int before = NativeLoads();
    cardObject->transform()->set_position({540, 700, 0});
    h.RunFrames(5);
    EXPECT_TRUE(card->isRequestAds);
    EXPECT_EQ(NativeLoads(), before);
    SetRemote(R::native_ad_on_off, true);
    h.RunFrames(5);
    EXPECT_EQ(NativeLoads(), before);  // asked once, whatever the switches said
}

TEST_F(CardFixture, PartsTakeClicksOnlyWhileAllowedAndBelowTheLine) {
    cardObject->transform()->set_position({540, 700, 0});
    h.RunFrames(5);
    ASSERT_TRUE(card->nativeAdLoaded);
    // A loaded ad is not enough: parts ignore touches until the event has said yes.
    EXPECT_FALSE(card->_adHeadline->raycastTarget);
    NativeClickChecker::OnChangeNativeClick.Raise(true);
    h.RunFrames(1);
    EXPECT_TRUE(card->clickStatus);
    EXPECT_TRUE(card->_adHeadline->raycastTarget);
    EXPECT_TRUE(card->_icon->raycastTarget);
    cardObject->transform()->set_position({540, 1600, 0});  // scrolled up past the line
    h.RunFrames(1);
    EXPECT_FALSE(card->_adCallToAction->raycastTarget);
    // Coming back below the line restores the clicks without a new raise, so the card must
    // remember the last permission and test its height again as frames run.
    cardObject->transform()->set_position({540, 700, 0});
    h.RunFrames(1);
    EXPECT_TRUE(card->_adCallToAction->raycastTarget);
    // The card is still at 700 here, so only the withdrawn permission can switch the parts off.
    NativeClickChecker::OnChangeNativeClick.Raise(false);
    h.RunFrames(1);
    EXPECT_FALSE(card->_adAdvertiser->raycastTarget);
    EXPECT_FALSE(card->_adChoices->raycastTarget);
}

TEST(PrivacyButtonTest, TheButtonFollowsTheStatusAndOpensThePrivacyForm) {
    engine::testing::Harness h;
    FastSettings();
    StartServices(h, 30);
    auto* buttonObject = engine::GameObject::Create("PrivacyButton");
    buttonObject->AddComponent<engine::Button>();
    auto* button = buttonObject->AddComponent<Telvar::Ads::ButtonPrivacyOption>();
    int on = 0, off = 0;
    // The checker is added after the services have started, so it has to read the status already
    // reached instead of waiting for a change. Its listeners are attached in the setup callback,
    // early enough to count that first status, and no frame is needed before the check.
    auto* checker = engine::GameObject::Create("Checker")->AddComponent<Telvar::Ads::ButtonPrivacyOptionChecker>(
        [&](Telvar::Ads::ButtonPrivacyOptionChecker& c) {
            c._buttonPrivacyOption.Reset(button);
            c._onButtonStatusOn.AddListener([&] { ++on; });
            c._onButtonStatusOff.AddListener([&] { ++off; });
        });
    (void)checker;
    ASSERT_TRUE(Telvar::Ads::AdsConsentController::Instance->PrivacyButtonStatus());
    EXPECT_TRUE(buttonObject->activeSelf());
    EXPECT_EQ(on, 1);

    // The player reopens the form from the button; the in-game dialog asks again.
    sdk::ServicesSettings::Current().consent.autoAnswer = "";
    button->_btn->Press();
    h.RunFrames(3);
    auto* dialog = engine::FindObjectOfType<sdk::ConsentDialog>();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->TitleText(), "Privacy options");
    dialog->DeclineButton()->Press();
    h.RunFrames(3);
    EXPECT_FALSE(dialog->IsOpen());
    // Declining also counts as an answer, and the status stays on. The check is a lower bound
    // because the exact number of refreshes is not part of the rule.
    EXPECT_GE(on, 2);  // the answer refreshes the status

    // After a consent reset nothing requires privacy options: the button goes.
    Telvar::Ads::AdsConsentController::Instance->ResetConsentInformation();
    // No frame runs after the reset, so the status has to reach the button within the call itself.
    EXPECT_FALSE(buttonObject->activeSelf());
    EXPECT_EQ(off, 1);
}
