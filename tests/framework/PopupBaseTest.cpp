/*
 * Checks that popups activate at once on Show, deactivate only after their hide delay, and open
 * and close the MREC without disturbing one that was already up. Popups are built inactive under a
 * canvas of their own. A counting fake, registered through ServiceHooks for the length of a scope,
 * records what the popup asks for.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "framework/UI/PopupBase.h"
#include "tests/framework/PanelTestScene.h"

using namespace engine;

namespace {

// The MREC placement as the popups see it: counts its calls.
class FakeMrec : public Behaviour, public IMrecAdsLoader {
public:
    // Tests also set this directly, without raising the show count, to stand for an MREC opened
    // before the popup.
    bool showing = false;
    int shows = 0, hides = 0;
    bool lastForced = false;
    bool IsShowingMREC() override { return showing; }
    void ShowMREC(bool forced) override {
        showing = true;
        lastForced = forced;
        ++shows;
    }
    void HideMREC() override {
        showing = false;
        ++hides;
    }
};

// Declare it after the Harness: its constructor creates a game object, and being destroyed first
// it clears the hook while the engine still exists.
struct MrecScope {
    FakeMrec* mrec;
    MrecScope() : mrec(GameObject::Create("Mrec")->AddComponent<FakeMrec>()) { ServiceHooks::Mrec.Set(mrec, mrec); }
    ~MrecScope() { ServiceHooks::Mrec.Clear(); }
};

PopupBase* MakePopup(const char* name, float delayHide) {
    auto* go = GameObject::Create(name, paneltest::MakeCanvas());
    // The object is inactive before the component is added, so the popup starts closed and Show
    // has to activate it.
    go->SetActive(false);
    return go->AddComponent<PopupBase>([delayHide](PopupBase& p) { p._timeDelayHide = delayHide; });
}

}  // namespace

TEST(PopupBaseTest, ShowActivatesLogsAndHideDeactivatesAfterTheDelay) {
    engine::testing::Harness h;
    LogCapture log;
    auto* popup = MakePopup("PopupSetting", 0.3f);
    int shown = 0, hidden = 0;
    popup->_onShow.AddListener([&] { ++shown; });
    popup->_onHide.AddListener([&] { ++hidden; });

    popup->Show();  // no MREC placement: nothing about ads
    EXPECT_TRUE(popup->IsShowed());
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("popup PopupSetting show", LogLevel::Info));
    EXPECT_EQ(shown, 1);

    popup->Hide();
    // The state and the hide event change within the call, while the object stays active for the
    // 0.3 s delay: still on at 0.2 s, off by 0.35 s.
    EXPECT_FALSE(popup->IsShowed());
    EXPECT_EQ(hidden, 1);
    h.RunFor(0.2f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    h.RunFor(0.15f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST(PopupBaseTest, HideRunsInRealTimeWhileTheGameIsPaused) {
    engine::testing::Harness h;
    auto* popup = MakePopup("PopupPause", 1.0f);
    popup->Show();
    Time::set_timeScale(0.0f);
    popup->Hide();
    // With the time scale at 0 a delay counted in game time would never end. Counted in real time
    // it is pending at 0.9 s and over by 1.05 s.
    h.RunFor(0.9f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    h.RunFor(0.15f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The time scale is static, so it is put back and not left at 0 for whatever runs next.
    Time::set_timeScale(1.0f);
}

TEST(PopupBaseTest, ShownAgainBeforeThePendingHideStaysOpen) {
    engine::testing::Harness h;
    auto* popup = MakePopup("PopupAgain", 0.5f);
    popup->Show();
    popup->Hide();
    h.RunFor(0.2f);
    popup->Show();
    // Goes past the first hide's 0.5 s deadline, so a timer that the second Show failed to cancel
    // would have closed the popup.
    h.RunFor(1.0f);
    EXPECT_TRUE(popup->IsShowed());
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST(PopupBaseTest, ClosesOnlyTheMrecItOpened) {
    struct Case {
        bool mrecAlreadyShowing;
        int expectShows, expectHides;
        bool showingAfterClose;
    };
    // With no MREC up, the popup opens one and closes it again, one call each. With one already up
    // it makes neither call, and the MREC is still there after the popup closes.
    for (Case c : {Case{false, 1, 1, false}, Case{true, 0, 0, true}}) {
        SCOPED_TRACE(c.mrecAlreadyShowing);
        engine::testing::Harness h;
        MrecScope scope;
        scope.mrec->showing = c.mrecAlreadyShowing;
        auto* popup = MakePopup("PopupMoreChance", 0.0f);
        popup->Show();
        EXPECT_TRUE(scope.mrec->showing);
        // Set only by a ShowMREC call, so it is true exactly when the popup opened the MREC
        // itself, and that call was a forced one.
        EXPECT_EQ(scope.mrec->lastForced, !c.mrecAlreadyShowing);
        popup->Hide();
        h.RunFrames(1);
        EXPECT_EQ(scope.mrec->shows, c.expectShows);
        EXPECT_EQ(scope.mrec->hides, c.expectHides);
        EXPECT_EQ(scope.mrec->showing, c.showingAfterClose);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
    }
}

TEST(PopupBaseTest, AHideOfAClosedPopupLeavesAnotherMrecAlone) {
    engine::testing::Harness h;
    MrecScope scope;
    auto* popup = MakePopup("PopupChoose", 0.0f);
    popup->Show();
    popup->Hide();
    scope.mrec->ShowMREC(false);  // someone else's MREC now
    popup->Hide();
    EXPECT_TRUE(scope.mrec->showing);
    // The single hide belongs to the first close. The second Hide must not count the new MREC as
    // the popup's own, so closing has to forget that the popup ever opened one.
    EXPECT_EQ(scope.mrec->hides, 1);
}
