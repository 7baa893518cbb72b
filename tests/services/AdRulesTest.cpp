/*
 * Checks four ad rules as plain values, without the engine harness or an SDK: the interstitial
 * decision with its funnel events, the load retry delay, the run-once completion and the app-open
 * rule on resume. The decision and resume tests are tables in which a row starts from inputs that
 * pass, changes the fields under test and names the result. The row name is printed on failure, so
 * it points at the change that broke.
 */
#include <gtest/gtest.h>

#include "services/Ads/Rules/AppOpenResumeRule.h"
#include "services/Ads/Rules/InterstitialDecision.h"
#include "services/Ads/Rules/OnceAction.h"
#include "services/Ads/Rules/RetryPolicy.h"

using O = InterstitialOutcome;

TEST(InterstitialDecisionTest, EveryStepOfTheRequest) {
    struct Row {
        const char* name;
        InterstitialInputs in;
        O expected;
    };
    // These inputs lead to Show: 100 - (-999) = 1099 s since the last close is far beyond the 30 s
    // capping.
    auto base = [] {
        InterstitialInputs in;
        in.switchOn = true;
        in.cappingSeconds = 30;
        in.now = 100;
        in.timeCloseAds = -999;
        in.gateOpen = true;
        in.ready = true;
        return in;
    };
    std::vector<Row> rows;
    auto add = [&](const char* n, auto change, O o) {
        auto in = base();
        change(in);
        rows.push_back({n, in, o});
    };
    add("ready", [](auto&) {}, O::Show);
    add("switch off", [](auto& i) { i.switchOn = false; }, O::SwitchOff);
    add("switch off wins over everything", [](auto& i) { i.switchOn = false; i.gateOpen = false; i.timeCloseAds = 99; }, O::SwitchOff);
    // 100 - 71 = 29 s is still under 30 and capped, while the next row's 100 - 70 = 30 s passes,
    // so the capping ends on the exact second.
    add("capped one second before the end", [](auto& i) { i.timeCloseAds = 71; }, O::Capped);
    add("capping boundary: exactly the capping time has passed", [](auto& i) { i.timeCloseAds = 70; }, O::Show);
    add("capped but ignoreCapping", [](auto& i) { i.timeCloseAds = 99; i.ignoreCapping = true; }, O::Show);
    // Zero seconds since the close is not less than a capping of zero, so a zero setting turns
    // capping off.
    add("capping zero", [](auto& i) { i.timeCloseAds = 100; i.cappingSeconds = 0; }, O::Show);
    add("gate closed (fresh install)", [](auto& i) { i.gateOpen = false; }, O::Gated);
    add("remove-ads", [](auto& i) { i.removeAds = true; }, O::Gated);
    add("capping is tested before the gate", [](auto& i) { i.gateOpen = false; i.timeCloseAds = 99; }, O::Capped);
    add("an ad on screen", [](auto& i) { i.adOnScreen = true; }, O::AlreadyShowing);
    add("not loaded, backfill", [](auto& i) { i.ready = false; i.backfill = true; }, O::Backfill);
    add("not loaded, no backfill", [](auto& i) { i.ready = false; }, O::NotReady);
    for (auto& r : rows) EXPECT_EQ(InterstitialDecision::Decide(r.in), r.expected) << r.name;

    // Which funnel events each ending passes.
    EXPECT_FALSE(InterstitialDecision::LogsCallShow(O::SwitchOff));
    EXPECT_TRUE(InterstitialDecision::LogsCallShow(O::Gated));
    EXPECT_FALSE(InterstitialDecision::LogsPassedCapping(O::Capped));
    // Decide tests capping before the gate, yet a gated request logs no passed-capping event: that
    // event needs both tests behind it.
    EXPECT_FALSE(InterstitialDecision::LogsPassedCapping(O::Gated));
    EXPECT_TRUE(InterstitialDecision::LogsPassedCapping(O::Backfill));
    EXPECT_TRUE(InterstitialDecision::LogsAvailable(O::Show));
    EXPECT_FALSE(InterstitialDecision::LogsAvailable(O::Backfill));
}

TEST(RetryPolicyTest, BacksOffToSixtyFourSeconds) {
    // The delay is 2 to the power of the attempt, which counts from 1. Attempt 6 gives 64, and
    // attempt 7 stays there instead of reaching 128.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int n = 1; n <= 8; ++n) EXPECT_FLOAT_EQ(RetryPolicy::DelaySeconds(n), expected[n - 1]) << n;
}

TEST(OnceActionTest, RunsOnceHoweverOftenItIsCalledAndToleratesNoFunction) {
    int n = 0;
    OnceAction a([&] { ++n; });
    // Copies share one spent state: the call through the original also uses up the copy and the
    // function made from it.
    auto copy = a;
    a();
    copy();
    a.AsFunction()();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(a.pending());
    // Braces keep this a variable; with parentheses the line would declare a function.
    OnceAction empty{std::function<void()>()};
    EXPECT_NO_THROW(empty());
    // Re-entrant: ending the request from inside its own completion does not run it twice.
    int m = 0;
    OnceAction self;
    // The lambda holds a reference to self, so its inner call reaches this same action. The action
    // must count as spent before its function runs, or the call would recurse without end.
    self = OnceAction([&] {
        ++m;
        self();
    });
    self();
    EXPECT_EQ(m, 1);
}

TEST(AppOpenResumeRuleTest, PauseLengthCappingAndInGame) {
    auto now = engine::DateTime::Local(2024, 5, 10, 12, 0, 0);
    auto ok = [&] {
        AppOpenResumeRule r;
        r.isInGame = true;
        r.canShowInGame = true;
        r.openAdCappingSeconds = 30;
        r.pauseSeconds = 5;
        r.timeStartPause = now.AddSeconds(-6);
        return r;
    };
    struct Row {
        const char* name;
        std::function<void(AppOpenResumeRule&)> change;
        bool expected;
    };
    // Both limits include their end: a pause of exactly 5 s is enough, and a close 30 s ago no
    // longer blocks while 29 s does.
    const Row rows[] = {
        {"long enough pause, never closed an app-open", [](auto&) {}, true},
        {"pause exactly the remote time", [&](auto& r) { r.timeStartPause = now.AddSeconds(-5); }, true},
        {"pause shorter than the remote time", [&](auto& r) { r.timeStartPause = now.AddSeconds(-4); }, false},
        {"never paused", [](auto& r) { r.timeStartPause.reset(); }, false},
        {"not in game", [](auto& r) { r.isInGame = false; }, false},
        {"in-game switch or flag off", [](auto& r) { r.canShowInGame = false; }, false},
        {"resume routine running", [](auto& r) { r.isShowingLoadingBackToGame = true; }, false},
        {"within the app-open capping", [&](auto& r) { r.timeCloseAOA = now.AddSeconds(-29); }, false},
        {"capping boundary", [&](auto& r) { r.timeCloseAOA = now.AddSeconds(-30); }, true},
    };
    for (auto& row : rows) {
        auto r = ok();
        row.change(r);
        EXPECT_EQ(r.ShouldShow(now), row.expected) << row.name;
    }
}
