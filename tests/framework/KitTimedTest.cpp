/*
 * Tests components that act after a delay or on a touch, by advancing time to points on either
 * side of each due moment. Several timers run side by side in the first test, so its checks follow
 * one common clock. The later tests look at what restarts or blocks a wait: a repeated show, a
 * fresh enable or a press.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/Kit/DeActiveByTime.h"
#include "framework/Kit/DelayDoAction.h"
#include "framework/Kit/DelaySetActiveOnStart.h"
#include "framework/Kit/DestroyByTime.h"
#include "framework/Kit/DetechNoTouchScreenLonger.h"
#include "framework/Kit/HideByTime.h"
#include "framework/Kit/HideByTouchScreen.h"

using namespace engine;

TEST(TimedKitTest, DelayedActionsFireOnTimeAndStopWithTheirObject) {
    engine::testing::Harness h;
    auto* hideGo = GameObject::Create("DeActive");
    hideGo->AddComponent<DeActiveByTime>([](DeActiveByTime& d) { d._timeHide = 0.5f; });
    auto* target = GameObject::Create("Late");
    target->SetActive(false);
    GameObject::Create("Activator")->AddComponent<DelaySetActiveOnStart>([&](DelaySetActiveOnStart& d) {
        d._go = target;
        d._delay = 0.3f;
    });
    Ref<GameObject> doomed = GameObject::Create("Doomed");
    doomed->AddComponent<DestroyByTime>([](DestroyByTime& d) { d._timeDelay = 0.4f; });
    int raised = 0;
    auto* action = GameObject::Create("Action")->AddComponent<DelayDoAction>([&](DelayDoAction& d) {
        d._timeDelay = 0.2f;
        d._wiredEvent.AddListener([&] { ++raised; });
    });
    // The direct call raises at once, while the delayed one below adds its own raise 0.2 s later.
    action->RaiseEvent();
    EXPECT_EQ(raised, 1);
    action->DelayRaiseEvent();
    // The checks fall at 0.15, 0.25, 0.35, 0.45 and 0.6 s. The due times 0.2, 0.3, 0.4 and 0.5 s
    // lie between them with at least 0.05 s to spare, which absorbs frame rounding.
    h.RunFor(0.15f);
    EXPECT_EQ(raised, 1);
    h.RunFor(0.1f);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(target->activeSelf());
    h.RunFor(0.1f);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(doomed);
    h.RunFor(0.1f);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(hideGo->activeSelf());
    h.RunFor(0.15f);
    EXPECT_FALSE(hideGo->activeSelf());

    // Enabled again: a full wait again.
    hideGo->SetActive(true);
    h.RunFor(0.4f);
    EXPECT_TRUE(hideGo->activeSelf());
    h.RunFor(0.15f);
    EXPECT_FALSE(hideGo->activeSelf());

    // A destroyed action raises nothing later.
    action->DelayRaiseEvent();
    // Destroyed with a raise still pending, so the count must stay at 2 once the 0.2 s are over.
    Destroy(action->gameObject());
    h.RunFor(0.3f);
    EXPECT_EQ(raised, 2);
}

TEST(TimedKitTest, HideByTimeHidesOneFullDelayAfterTheLastShow) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("Toast");
    auto* hide = go->AddComponent<HideByTime>();
    go->SetActive(false);
    // The object is inactive here, so Show must activate it as well as start the wait. No delay is
    // set; the checks place the component's own between 0.6 and 1.05 s.
    hide->Show();
    EXPECT_TRUE(go->activeSelf());
    h.RunFor(0.6f);
    hide->Show();
    h.RunFor(0.6f);
    EXPECT_TRUE(go->activeSelf());  // 1.2 s after the first call, 0.6 s after the second
    h.RunFor(0.45f);
    EXPECT_FALSE(go->activeSelf());
}

TEST(TouchKitTest, HideByTouchScreenIgnoresPressesRightAfterItIsEnabled) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("Hint");
    int hidden = 0;
    go->AddComponent<HideByTouchScreen>([&](HideByTouchScreen& t) { t._onHide.AddListener([&] { ++hidden; }); });
    // This tap comes straight after enabling and must be ignored. The next one, about 1.7 s in,
    // must hide the object and raise the event once.
    h.Tap({100, 100});
    h.RunFor(0.5f);
    EXPECT_TRUE(go->activeSelf());
    h.RunFor(1.2f);
    h.Tap({100, 100});
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(hidden, 1);
}

TEST(TouchKitTest, IdleHintShowsAfterTheThresholdAndHidesAtThePress) {
    engine::testing::Harness h;
    auto* content = GameObject::Create("Hand");
    content->SetActive(false);
    int shows = 0, hides = 0;
    auto* idle = GameObject::Create("Idle")->AddComponent<DetechNoTouchScreenLonger>([&](DetechNoTouchScreenLonger& d) {
        d._timeThresold = 1.0f;
        d._content = content;
        d._onShow.AddListener([&] { ++shows; });
        d._onHide.AddListener([&] { ++hides; });
    });
    h.RunFor(0.7f);
    h.Tap({10, 10});  // a press restarts the wait
    // 1.4 s have passed in all, more than the threshold of 1 s, but just 0.7 s since the press.
    // Another 0.4 s makes 1.1 s and brings the hint up.
    h.RunFor(0.7f);
    EXPECT_FALSE(content->activeSelf());
    h.RunFor(0.4f);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(idle->IsShow());
    // Another idle second while the hint is shown must not raise the show event again.
    h.RunFor(1.0f);
    EXPECT_EQ(shows, 1);
    h.Tap({10, 10});
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(hides, 1);
}
