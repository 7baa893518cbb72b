/*
 * Checks a toast that hides itself and a settings popup that brings ads with it. The toast is
 * timed with game time frozen, and a second message is sent while the first is still up. The popup
 * is opened and closed against a recording service that notes where the MREC was placed and how
 * often the ads were shown or hidden.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "hub/Panels/PanelMessage.h"
#include "hub/Panels/PopupSetting.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;

TEST(PanelMessage, ShowsTheColouredTextThenHidesItself) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("PanelMessage");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* text = GameObject::Create("Text", go->transform())->AddComponent<Text>();
    text->gameObject()->SetActive(false);
    auto* panel = go->AddComponent<PanelMessage>([&](PanelMessage& p) { p._messageText = text; });
    Time::set_timeScale(0.0f);  // a toast runs in real time

    panel->ShowMessage("SAVED", Color(0, 1, 0, 1));
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(text->text, "SAVED");
    EXPECT_EQ(text->color(), Color(0, 1, 0, 1));
    EXPECT_TRUE(text->gameObject()->activeSelf());
    h.RunFor(panel->_showSeconds * 0.6f);
    // A second message replaces the first and starts its own time.
    panel->ShowMessage("PLEASE ALLOW MICROPHONE ACCESS", Color(1, 0, 0, 1));
    // 1.2 show times have passed since the first message but only 0.6 since the second, so the
    // panel stays only if the timer was restarted. The next 0.5 brings the second message to 1.1
    // and ends it.
    h.RunFor(panel->_showSeconds * 0.6f);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(text->text, "PLEASE ALLOW MICROPHONE ACCESS");
    h.RunFor(panel->_showSeconds * 0.5f);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST(PopupSetting, TheMrecSitsCentredLowOnTheSafeAreaAndGoesWithThePopup) {
    engine::testing::Harness h;
    // Overrides just the ad calls this test counts and fixes the MREC at 300 by 250 pixels, so the
    // expected position can be worked out.
    struct Services : RecordingServices {
        std::vector<Vector2> mrecAt;
        int smallBanners = 0, mrecOff = 0;
        void ShowMRec(Vector2 p) override { mrecAt.push_back(p); }
        void HideMRec() override { ++mrecOff; }
        void ShowSmallBanner() override { ++smallBanners; }
        Vector2 MrecPixelSize() override { return {300, 250}; }
    } services;
    HubServices::Install(&services);
    auto* go = GameObject::Create("PopupSetting");
    go->SetActive(false);
    auto* popup = go->AddComponent<PopupSetting>();
    int setups = 0;
    popup->onRequireSetup.AddListener([&] { ++setups; });

    popup->Show();
    EXPECT_TRUE(go->activeSelf());
    Rect safe = Screen::safeArea();
    ASSERT_EQ(services.mrecAt.size(), 1u);
    // Half of the free width and 85 % of the free height. On a safe area of 1080 by 1920 that is x
    // = 390 and y = 1419.5.
    EXPECT_NEAR(services.mrecAt[0].x, (safe.width - 300) * 0.5f, 1e-3f);
    EXPECT_NEAR(services.mrecAt[0].y, (safe.height - 250) * 0.85f, 1e-3f);
    EXPECT_EQ(services.smallBanners, 1);
    popup->Setup();
    EXPECT_EQ(setups, 1);

    popup->Close_OnClick();
    h.RunFrames(1);  // the popup goes after its (zero) real-time hide delay
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(services.mrecOff, 1);
    // The service is a local object installed by pointer, so it is taken out before it goes out of
    // scope.
    HubServices::Install(nullptr);
}
