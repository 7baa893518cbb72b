/*
 * Checks how a panel's show and hide calls drive its canvas group, nested canvases, events,
 * element animations and delayed call-backs, and then how the move, scale and fade elements tween
 * by themselves. Each test creates a Harness before any game object and moves time on with
 * RunFrames or RunFor, so checks placed between two runs look at one instant. Durations and delays
 * are chosen so that a stop falls between two deadlines, which tells one from the other. Static
 * events outlive a panel, so listeners that capture locals are removed before the test returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/PanelBase.h"
#include "framework/UI/UIFade.h"
#include "framework/UI/UIMove.h"
#include "framework/UI/UIScale.h"
#include "tests/framework/PanelTestScene.h"

using namespace engine;

namespace {

// Visible means: interactable, opaque, every canvas under the panel on.
bool Visible(PanelBase* p) {
    auto* g = p->GetComponent<CanvasGroup>();
    bool canvases = true;
    for (auto* c : p->gameObject()->GetComponentsInChildren<Canvas>(true)) canvases = canvases && c->enabled();
    return g->interactable && g->alpha() == 1.0f && canvases;
}
// Not simply the negation of Visible: a panel caught in between, say alpha 0 with one canvas still
// on, satisfies neither, so a half-applied hide fails both checks.
bool Hidden(PanelBase* p) {
    auto* g = p->GetComponent<CanvasGroup>();
    bool canvasesOff = true;
    for (auto* c : p->gameObject()->GetComponentsInChildren<Canvas>(true)) canvasesOff = canvasesOff && !c->enabled();
    return !g->interactable && g->alpha() == 0.0f && canvasesOff;
}

// The two ends differ only in y, 500 units apart, so the y coordinate alone tells which end an
// element has reached.
UIMove* AddMove(GameObject* parent, float duration) {
    auto* rt = paneltest::MakeRect("Moving", parent);
    return rt->gameObject()->AddComponent<UIMove>([duration](UIMove& m) {
        m._hidePos = {0, -500, 0};
        m._showPos = {0, 0, 0};
        m.m_duration = duration;
    });
}

}  // namespace

// Neither Show nor Hide is called here, so IsShow can only reflect the canvas group that MakePanel
// set up: interactable with alpha 1, or not interactable with alpha 0.
TEST(PanelBaseTest, StartsInTheAuthoredStateFromItsGroup) {
    engine::testing::Harness h;
    auto* canvas = paneltest::MakeCanvas();
    EXPECT_TRUE(paneltest::MakePanel<PanelBase>(canvas, "Shown", true)->IsShow());
    EXPECT_FALSE(paneltest::MakePanel<PanelBase>(canvas, "Hidden", false)->IsShow());
}

TEST(PanelBaseTest, ShowWithoutAnimationsFiresEventsAtOnceAndCallsBackAfterAZeroTimer) {
    engine::testing::Harness h;
    auto* panel = paneltest::MakePanel<PanelBase>(paneltest::MakeCanvas(), "Panel");
    std::vector<std::string> order;
    panel->_onShow.AddListener([&] { order.push_back("onShow"); });
    // The listener captures a local vector while the event is static, so the key is kept to remove
    // it before the vector goes out of scope.
    auto key = PanelBase::OnEventShow.Add([&] { order.push_back("OnEventShow"); });

    panel->Show([&] { order.push_back("callBack"); });
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(Visible(panel));
    // With no elements the wait is zero, yet the call-back still goes through a timer: it must be
    // absent here and appear once a frame has run.
    EXPECT_EQ(order, (std::vector<std::string>{"onShow", "OnEventShow"}));
    h.RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"onShow", "OnEventShow", "callBack"}));
    PanelBase::OnEventShow.Remove(key);

    // No call-back given: nothing to run, nothing breaks.
    panel->Show();
    // Gives the zero timer frames to fire in, so the empty call-back is really reached and not
    // just stored.
    h.RunFrames(2);
}

TEST(PanelBaseTest, HideWaitsForTheLongerOfAnimationsAndDelayThenHidesAndCallsBack) {
    engine::testing::Harness h;
    auto* panel = paneltest::MakePanel<PanelBase>(paneltest::MakeCanvas(), "Panel", true, [](PanelBase& p) {
        // The delay of 0.5 s outlasts the 0.25 s move below. The panel must wait for the larger of
        // the two, 0.5 s, and not for their sum of 0.75 s.
        p._timeDelayHide = 0.5f;
    });
    UIMove* move = AddMove(panel->gameObject(), 0.25f);
    panel->_uiAnimElements = {move};
    int hideEvents = 0, calls = 0;
    panel->_onHide.AddListener([&] { ++hideEvents; });
    auto key = PanelBase::OnEventHide.Add([&] { ++hideEvents; });

    panel->Hide([&] { ++calls; });
    // IsShow turns false within the call although the panel stays on screen until the wait ends,
    // so it tells what was last asked for and not what is drawn.
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(hideEvents, 2);  // both at once, in the same call
    EXPECT_FALSE(move->IsShow());
    h.RunFor(0.3f);
    auto* rt = move->GetComponent<RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition3D().y, -500.0f, 1e-3f);  // the element has gone after 0.25 s
    EXPECT_TRUE(Visible(panel));                               // still visible while the delay runs
    EXPECT_EQ(calls, 0);
    // Brings the total to 0.55 s, past the 0.5 s delay but short of 0.75 s, so adding the two
    // times together would fail here.
    h.RunFor(0.25f);
    EXPECT_TRUE(Hidden(panel));
    EXPECT_EQ(calls, 1);
    PanelBase::OnEventHide.Remove(key);
}

TEST(PanelBaseTest, ShowCallsBackWhenTheLongestAnimationEnds) {
    engine::testing::Harness h;
    auto* panel = paneltest::MakePanel<PanelBase>(paneltest::MakeCanvas(), "Panel");
    UIMove* fast = AddMove(panel->gameObject(), 0.1f);
    UIMove* slow = AddMove(panel->gameObject(), 0.4f);
    // The wait is the longest element, 0.4 s. At 0.3 s the fast one has ended and the call-back
    // must still be held; at 0.45 s it must have run, which a summed wait of 0.5 s would miss.
    panel->_uiAnimElements = {fast, slow};
    int calls = 0;
    panel->Show([&] { ++calls; });
    EXPECT_TRUE(fast->IsShow() && slow->IsShow());
    h.RunFor(0.3f);
    EXPECT_EQ(calls, 0);
    h.RunFor(0.15f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(slow->GetComponent<RectTransform>()->anchoredPosition3D().y, 0.0f, 1e-3f);
}

TEST(PanelBaseTest, ShowDuringAPendingHideKeepsThePanelShown) {
    engine::testing::Harness h;
    auto* panel = paneltest::MakePanel<PanelBase>(paneltest::MakeCanvas(), "Panel", true, [](PanelBase& p) {
        p._timeDelayHide = 0.5f;
    });
    int hidden = 0, shown = 0;
    panel->Hide([&] { ++hidden; });
    // A second Hide while the first is pending must not leave a timer behind that the later Show
    // fails to cancel.
    panel->Hide([&] { ++hidden; });
    h.RunFor(0.2f);
    panel->Show([&] { ++shown; });
    // Runs well past the 0.5 s deadline of both hides, so any timer that survived the Show would
    // have hidden the panel and raised the count by now.
    h.RunFor(1.0f);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(Visible(panel));
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
}

TEST(PanelBaseTest, DestroyingAPanelStopsItsOwnTimersOnly) {
    engine::testing::Harness h;
    auto* canvas = paneltest::MakeCanvas();
    auto* panel = paneltest::MakePanel<PanelBase>(canvas, "Panel", true, [](PanelBase& p) {
        p._timeDelayHide = 0.5f;
    });
    auto* other = paneltest::MakePanel<PanelBase>(canvas, "Other", true, [](PanelBase& p) {
        p._timeDelayHide = 0.5f;
    });
    UIMove* move = AddMove(panel->gameObject(), 1.0f);
    panel->_uiAnimElements = {move};
    int panelCalls = 0, otherCalls = 0, unrelated = 0;
    panel->Hide([&] { ++panelCalls; });
    other->Hide([&] { ++otherCalls; });
    // A tween nothing to do with either panel, as a screen fade would be.
    auto fade = Tweens::DelayedCall(0.5f, [&] { ++unrelated; });
    // The destroy comes while the hides and the fade are all still pending.
    h.RunFrames(2);
    Destroy(panel->gameObject());
    h.RunFor(0.7f);
    EXPECT_EQ(panelCalls, 0);
    // The other panel's hide and the unrelated call both last 0.5 s, so each has fired exactly
    // once by now. Had the destroy cleared every running tween, both counts would still be 0.
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(unrelated, 1);
    EXPECT_TRUE(Hidden(other));
}

TEST(UIElementAnimTest, KindsTweenFromTheFarEndOverTheirDuration) {
    engine::testing::Harness h;
    auto* canvas = paneltest::MakeCanvas();
    auto* moveRt = paneltest::MakeRect("Move", canvas);
    auto* move = moveRt->gameObject()->AddComponent<UIMove>([](UIMove& m) {
        m._hidePos = {-300, 0, 0};
        m._showPos = {100, 0, 0};
    });
    auto* scaleRt = paneltest::MakeRect("Scale", canvas);
    auto* scale = scaleRt->gameObject()->AddComponent<UIScale>([](UIScale& s) {
        s._hidePos = {0, 0, 0};
        s._showPos = {1, 1, 1};
    });
    auto* fadeRt = paneltest::MakeRect("Fade", canvas);
    auto* image = fadeRt->gameObject()->AddComponent<Image>();
    auto* fade = fadeRt->gameObject()->AddComponent<UIFade>([](UIFade& f) {
        f._hideValue = Color(1, 0, 0, 0);
        f._showValue = Color(1, 0, 0, 1);
    });
    // No duration was set on these elements, so this pins the default that the timings below
    // depend on.
    EXPECT_FLOAT_EQ(move->Duration(), 0.25f);
    EXPECT_FLOAT_EQ(fade->Duration(), 0.25f);

    moveRt->set_anchoredPosition3D({50, 0, 0});  // wherever it stands, it starts at the far end
    move->Show();
    scale->Show();
    fade->Show();
    EXPECT_TRUE(move->Tweener() && scale->Tweener() && fade->Tweener());
    h.RunFrames(1);
    // The move covers 400 units in 0.25 s, or 1600 a second. At 60 frames a second, for instance,
    // one frame takes it from -300 to about -273; starting from 50 it could not be below -250.
    EXPECT_LT(moveRt->anchoredPosition3D().x, -250.0f);
    // The frame already run is taken off, so 0.13 s of 0.25 s has passed, a share of 0.52. Linear
    // motion gives x = -300 + 0.52 * 400 = -92, and 0.52 for scale and alpha, all inside the
    // tolerances.
    h.RunFor(0.13f - h.frameSeconds());  // about half way, linear
    EXPECT_NEAR(moveRt->anchoredPosition3D().x, -100.0f, 20.0f);
    EXPECT_NEAR(scaleRt->localScale().x, 0.5f, 0.06f);
    EXPECT_NEAR(image->color().a, 0.5f, 0.06f);
    // The total of 0.28 s is past the end, so the values must now match the targets exactly and
    // not merely approach them.
    h.RunFor(0.15f);
    EXPECT_FLOAT_EQ(moveRt->anchoredPosition3D().x, 100.0f);
    EXPECT_FLOAT_EQ(scaleRt->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);

    move->Hide();
    scale->Hide();
    fade->Hide();  // the fade leaves the image as it is on hide
    h.RunFor(0.3f);
    EXPECT_FLOAT_EQ(moveRt->anchoredPosition3D().x, -300.0f);
    EXPECT_FLOAT_EQ(scaleRt->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
}

TEST(UIElementAnimTest, InactiveElementsDoNotAnimateAndADestroyedOneStopsItsTweens) {
    engine::testing::Harness h;
    auto* canvas = paneltest::MakeCanvas();
    auto* rt = paneltest::MakeRect("Move", canvas);
    auto* move = rt->gameObject()->AddComponent<UIMove>([](UIMove& m) {
        m._hidePos = {0, -100, 0};
        m._showPos = {0, 100, 0};
    });
    canvas->SetActive(false);
    // The element is inactive through its parent. Show must then change nothing: neither the shown
    // state nor a tween, which could otherwise run on once the canvas is active again.
    move->Show();
    EXPECT_FALSE(move->IsShow());
    EXPECT_FALSE(move->Tweener());
    canvas->SetActive(true);

    // The animated element lives on when only the animation is destroyed.
    auto* target = paneltest::MakeRect("Target", canvas);
    auto* remote = paneltest::MakeRect("Anim", canvas)->gameObject()->AddComponent<UIMove>([target](UIMove& m) {
        // Points the animation at a rect on a different object, so destroying the animation's
        // object leaves the target alive to show whether a tween still moves it.
        m._rectTransform = target;
        m._hidePos = {0, 0, 0};
        m._showPos = {0, 400, 0};
    });
    remote->Show();
    h.RunFor(0.1f);
    Destroy(remote->gameObject());
    h.RunFrames(1);
    // Taken partway through the default 0.25 s, hence strictly between 0 and 400. The further 0.3
    // s below would carry a surviving tween to its end, so an unchanged y proves that it stopped.
    float stopped = target->anchoredPosition3D().y;
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 400.0f);
    h.RunFor(0.3f);
    EXPECT_FLOAT_EQ(target->anchoredPosition3D().y, stopped);
    EXPECT_FALSE(Tweens::IsTweening(target));
}
