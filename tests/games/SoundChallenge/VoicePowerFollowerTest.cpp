#include <gtest/gtest.h>

#include "games/voice/Shared/VoicePowerFollower.h"

using MiniGames::FollowerCurve;
using MiniGames::VoicePowerFollower;
using Variant = VoicePowerFollower::Variant;

namespace {
constexpr float kDt = 1.0f / 60.0f;

VoicePowerFollower Flat(Variant v, float value = 1.0f) {
    VoicePowerFollower f(v);
    f._powerSpeedMulCurve = FollowerCurve({{0.0f, value}});
    return f;
}

void Frames(VoicePowerFollower& f, float loudness, int frames) {
    for (int i = 0; i < frames; ++i) f.Update(true, loudness, kDt);
}
}  // namespace

TEST(VoicePowerFollower, BoundedOnsetAndReleaseFramesMoveNothingThenTheRampSpeedsUp) {
    auto f = Flat(Variant::Bounded);
    f._power = 0.5f;
    auto onset = f.Update(true, 0.3f, kDt);
    EXPECT_TRUE(onset.onset);
    EXPECT_TRUE(onset.ran);
    EXPECT_FLOAT_EQ(f._power, 0.5f);
    EXPECT_TRUE(f._isHolded);
    EXPECT_FLOAT_EQ(f._preLoudness, 0.3f);
    // A louder frame is not a new onset; the onset value stays.
    auto next = f.Update(true, 0.9f, kDt);
    EXPECT_FALSE(next.onset);
    EXPECT_FLOAT_EQ(f._preLoudness, 0.3f);
    EXPECT_NEAR(f._power, 0.5f + 0.5f * (kDt / 5.0f), 1e-6);
    // Release: nothing moves on that frame, then the fall is k = t / 10.
    float before = f._power;
    f.Update(true, 0, kDt);
    EXPECT_FALSE(f._isHolded);
    EXPECT_FLOAT_EQ(f._power, before);
    f.Update(true, 0, kDt);
    EXPECT_NEAR(f._power, before - before * (kDt / 10.0f), 1e-6);
    // A voice on the very next frame is an onset again.
    EXPECT_TRUE(f.Update(true, 0.2f, kDt).onset);
}

TEST(VoicePowerFollower, BoundedRampStopsAtItsSpeed) {
    auto f = Flat(Variant::Bounded, 0.01f);
    Frames(f, 0.5f, 6 * 60);  // longer than the 5 s rise
    float held = f._power;
    float t = f._currentTime;
    EXPECT_LT(held, 1.0f);
    EXPECT_GE(t, 5.0f);
    auto s = f.Update(true, 0.5f, kDt);
    EXPECT_FALSE(s.ran);  // no reaction either
    EXPECT_FLOAT_EQ(f._power, held);
    EXPECT_FLOAT_EQ(f._currentTime, t);
    Frames(f, 0, 11 * 60);  // longer than the 10 s fall
    float low = f._power;
    Frames(f, 0, 60);
    EXPECT_FLOAT_EQ(f._power, low);
    EXPECT_GT(low, 0.0f);
}

TEST(VoicePowerFollower, OpenRampStartsAtOneAndNeverStops) {
    auto f = Flat(Variant::Open);
    EXPECT_FLOAT_EQ(f._currentTime, 1.0f);
    f.Update(true, 0.4f, kDt);
    EXPECT_NEAR(f._power, 1.0f / 5.0f, 1e-6);  // the onset already moves
    Frames(f, 0.4f, 60 * 10);
    EXPECT_FLOAT_EQ(f._power, 1.0f);  // k clamped to 1 reaches the target exactly
    EXPECT_GT(f._currentTime, 10.0f);
    float p = f._power;
    f.Update(true, 0, kDt);  // the release frame moves nothing
    EXPECT_FLOAT_EQ(f._power, p);
}

TEST(VoicePowerFollower, FrozenWhileNotActive) {
    auto f = Flat(Variant::Bounded);
    Frames(f, 0.5f, 30);
    float p = f._power, t = f._currentTime;
    auto s = f.Update(false, 0, kDt);
    EXPECT_FALSE(s.ran);
    EXPECT_FLOAT_EQ(f._power, p);
    EXPECT_FLOAT_EQ(f._currentTime, t);
    EXPECT_TRUE(f._isHolded);
    // Resuming with the voice still there is no new onset.
    EXPECT_FALSE(f.Update(true, 0.5f, kDt).onset);
}

TEST(FollowerCurve, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    FollowerCurve c({{2.0f, 1.0f}, {0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(9), 1.0f);
    EXPECT_FLOAT_EQ(FollowerCurve().Evaluate(1), 0.0f);
}
