/*
 * Drives the countdown clock and the heart row by hand, with frame lengths and play flags passed
 * straight in. A count reports Running while it lasts, Expired on a single tick, then Idle.
 * HeartRow takes whether an answer was right and reports which heart to hide.
 */
#include <gtest/gtest.h>

#include "games/puzzle/Shared/Countdown.h"
#include "games/puzzle/Shared/HeartRow.h"

using MiniGames::Countdown;
using MiniGames::HeartRow;

TEST(Countdown, FormatsWholeMinutesAndSeconds) {
    // Fractions are cut, not rounded: 75.9 gives 01:15. Minutes do not fold into hours, so 3600
    // reads 60:00.
    std::pair<float, const char*> cases[] = {{75.9f, "01:15"}, {0, "00:00"}, {3600, "60:00"}, {59.99f, "00:59"}};
    for (auto [t, text] : cases) EXPECT_EQ(Countdown::FormatTime(t), text) << t;
}

TEST(Countdown, RunsWhilePlayingHoldsWhilePausedAndEndsThePlayOnce) {
    Countdown c;
    c.Start(1.0f);
    EXPECT_EQ(c.Tick(0.5f, true, false), Countdown::Step::Running);
    EXPECT_EQ(c.Tick(0.0f, false, true), Countdown::Step::Running);  // paused: time scale 0
    EXPECT_FLOAT_EQ(c.Remaining(), 0.5f);
    // This uses up the last half second but still reports Running; the end comes on the following
    // tick.
    EXPECT_EQ(c.Tick(0.5f, true, false), Countdown::Step::Running);
    EXPECT_EQ(c.Tick(0.016f, true, false), Countdown::Step::Expired);
    EXPECT_EQ(c.Label(), "00:00");
    EXPECT_EQ(c.Tick(0.016f, true, false), Countdown::Step::Idle);
}

TEST(Countdown, LeavingPlayEndsTheCountAtZero) {
    Countdown c;
    c.Start(30);
    EXPECT_EQ(c.Tick(0.016f, false, false), Countdown::Step::Expired);  // a win, a loss, the lobby
    EXPECT_EQ(c.Label(), "00:00");
}

TEST(Countdown, StartingAgainReplacesTheRunningCount) {
    Countdown c;
    c.Start(10);
    c.Tick(4, true, false);
    c.Start(10);
    EXPECT_FLOAT_EQ(c.Remaining(), 10);
    // One count only: ten seconds of play end it exactly once.
    int ends = 0;
    // Twelve ticks outlast the ten seconds, so a late or repeated end would show in the sum.
    for (int i = 0; i < 12; ++i) ends += c.Tick(1, true, false) == Countdown::Step::Expired;
    EXPECT_EQ(ends, 1);
    c.Start(5);
    c.Stop();
    EXPECT_EQ(c.Tick(10, true, false), Countdown::Step::Idle);
}

TEST(HeartRow, MissesHideHeartsFromTheLastAndTheLastMissEndsThePlay) {
    HeartRow row(3);
    EXPECT_FALSE(row.UpdateView(true).lost);
    auto a = row.UpdateView(false);
    auto b = row.UpdateView(false);
    auto c = row.UpdateView(false);
    EXPECT_EQ(a.hiddenIndex, 2);
    EXPECT_EQ(b.hiddenIndex, 1);
    EXPECT_FALSE(b.gameOver);
    EXPECT_EQ(c.hiddenIndex, 0);
    EXPECT_TRUE(c.gameOver);
    // With no heart left, a further miss loses nothing.
    EXPECT_FALSE(row.UpdateView(false).lost);
    EXPECT_FALSE(HeartRow(0).UpdateView(false).lost);
}
