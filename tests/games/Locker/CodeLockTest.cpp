/*
 * Unit tests that drive CodeLock directly, with no scene or clock. A round goes through RandomCode
 * or NextLevel, then RollTick for the falling values, then Land; digits sent to EntryKey count
 * from then on, and the third one settles the result.
 */
#include <gtest/gtest.h>

#include "games/puzzle/Locker/CodeLock.h"

using MiniGames::Locker::CodeLock;
using Entry = CodeLock::Entry;

namespace {
// A lock whose code landed on the given value.
CodeLock Landed(int code) {
    CodeLock lock;
    lock.RandomCode();
    lock.RollTick(517);
    // This second tick replaces 517, so the code to type is the last value before Land.
    lock.RollTick(code);
    lock.Land();
    return lock;
}
}  // namespace

TEST(CodeLock, TheCodeLeftWhenTheRollEndsIsTheOneToTypeWithLeadingZeros) {
    auto lock = Landed(42);
    EXPECT_EQ(lock.txtCode(), "042");
    lock.RollTick(999);  // ticks after the landing change nothing
    EXPECT_EQ(lock.txtCode(), "042");
    EXPECT_EQ(lock.EntryKey(0), Entry::Typed);
    EXPECT_EQ(lock.EntryKey(4), Entry::Typed);
    EXPECT_EQ(lock.EntryKey(2), Entry::Opened);
    EXPECT_FALSE(lock.locked);
    EXPECT_EQ(lock.inputCodes()[1].Text, "4");
    EXPECT_TRUE(lock.inputCodes()[2].IsEntered);
}

TEST(CodeLock, AWrongCodeLosesAndExtraDigitsAreIgnored) {
    auto lock = Landed(7);
    lock.EntryKey(0);
    lock.EntryKey(0);
    // The code is 007 and the digits typed are 008, so the first two match and the third decides
    // the loss.
    EXPECT_EQ(lock.EntryKey(8), Entry::Wrong);
    EXPECT_TRUE(lock.locked);
    EXPECT_EQ(lock.EntryKey(7), Entry::Ignored);  // a fourth digit
    EXPECT_EQ(lock.curCode(), "008");
}

TEST(CodeLock, DigitsWhileTheCodeFallsUseNoSlot) {
    CodeLock lock;
    lock.RandomCode();
    EXPECT_EQ(lock.EntryKey(1), Entry::Ignored);
    lock.RollTick(123);
    lock.Land();
    EXPECT_FALSE(lock.inputCodes()[0].IsEntered);
    lock.EntryKey(1);
    lock.EntryKey(2);
    EXPECT_EQ(lock.EntryKey(3), Entry::Opened);
}

TEST(CodeLock, TheNextCodeIsJudgedOnItsOwnThreeDigits) {
    auto lock = Landed(123);
    for (int d : {1, 2, 3}) lock.EntryKey(d);
    lock.NextLevel();
    EXPECT_TRUE(lock.locked);
    EXPECT_TRUE(lock.handleCode());
    // This 4 must leave no trace: if it took a slot, the later 4, 5, 6 would be judged as 4, 4, 5.
    EXPECT_EQ(lock.EntryKey(4), Entry::Ignored);
    lock.RollTick(456);
    lock.Land();
    for (auto& s : lock.inputCodes()) EXPECT_FALSE(s.IsEntered);
    lock.EntryKey(4);
    lock.EntryKey(5);
    EXPECT_EQ(lock.EntryKey(6), Entry::Opened);
}
