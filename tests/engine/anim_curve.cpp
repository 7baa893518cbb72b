/*
 * Checks the values that AnimationCurve and Gradient return against numbers worked out by hand.
 * The value checks run from tables: a curve or gradient is built, evaluated at the listed times
 * and compared within 1e-4. The wrap mode and gradient tests reuse one object and change its mode
 * between cases, so its keys must survive a mode change. Key editing is one chain of calls in
 * which later expectations depend on earlier edits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Math.h"

using namespace engine;

TEST(AnimationCurve, EvaluatesKnownValues) {
    const float inf = Mathf::Infinity;
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve flat{Keyframe(0, 1), Keyframe(1, 3)};  // zero tangents: smooth step
    // Keyframe takes time, value, incoming tangent and outgoing tangent; here the first key leaves
    // at slope 2 and the second is reached flat.
    AnimationCurve slopes{Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)};
    // An infinite outgoing tangent turns interpolation off: the value stays 1 until time 1, where
    // the next key gives 5.
    AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)};
    // Arriving at the middle key with slope 1 pulls the first half below the smooth step: at 0.5
    // it is 0.5 - 0.125 * 1 = 0.375.
    AnimationCurve three{Keyframe(0, 0), Keyframe(1, 1, 1, 1), Keyframe(2, 0)};
    struct Case {
        const char* what;
        const AnimationCurve* curve;
        float t, expected;
    } cases[] = {
        {"linear start", &linear, 0, 0},
        {"linear quarter", &linear, 0.5f, 2.5f},
        {"linear end", &linear, 2, 10},
        {"linear before clamps", &linear, -1, 0},
        {"linear after clamps", &linear, 5, 10},
        {"ease middle", &ease, 0.5f, 0.5f},
        {"ease quarter", &ease, 0.25f, 0.15625f},  // 3t^2 - 2t^3
        {"ease three quarters", &ease, 0.75f, 0.84375f},
        {"flat tangents quarter", &flat, 0.25f, 1.3125f},
        {"hermite with slopes", &slopes, 0.5f, 0.75f},  // 0.5 + 0.125 * 2
        {"stepped holds", &step, 0.99f, 1},
        {"stepped at key", &step, 1, 5},
        {"three keys middle key", &three, 1, 1},
        {"three keys first half", &three, 0.5f, 0.375f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-4f) << c.what;
}

TEST(AnimationCurve, WrapModes) {
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 4);  // value = 2 (t - 1) on 1..3
    // The keys span 2 time units, so Loop repeats after 2 and PingPong after 4: 5.5 is 4.5 past
    // the start, which is 0.5 into a new forward pass.
    struct Case {
        WrapMode pre, post;
        float t, expected;
    } cases[] = {
        {WrapMode::Clamp, WrapMode::Clamp, 0, 0},
        {WrapMode::Clamp, WrapMode::Clamp, 4, 4},
        {WrapMode::Clamp, WrapMode::Loop, 3.5f, 1},     // 1.5 -> 1
        {WrapMode::Clamp, WrapMode::Loop, 5, 0},        // exactly a period later: the start
        {WrapMode::Clamp, WrapMode::PingPong, 3.5f, 3}, // coming back: 2.5 -> 3
        {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 1}, // going again: 1.5 -> 1
        {WrapMode::Loop, WrapMode::Clamp, 0.5f, 3},     // 2.5 -> 3
        {WrapMode::PingPong, WrapMode::Clamp, 0.5f, 1}, // mirrored: 1.5 -> 1
        {WrapMode::ClampForever, WrapMode::ClampForever, -10, 0},
    };
    for (const auto& k : cases) {
        c.preWrapMode = k.pre;
        c.postWrapMode = k.post;
        EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-4f) << "t=" << k.t;
    }
}

TEST(AnimationCurve, DegenerateCurvesAndKeyEditing) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve single{Keyframe(2, 7)};
    EXPECT_EQ(single.Evaluate(-5), 7.0f);
    EXPECT_EQ(single.Evaluate(9), 7.0f);
    AnimationCurve same = AnimationCurve::Linear(1, 3, 1, 9);  // equal times: one key
    EXPECT_EQ(same.length(), 1);
    // Of the two values given for time 1, the first is kept.
    EXPECT_EQ(same.Evaluate(4), 3.0f);
    AnimationCurve constant = AnimationCurve::Constant(0, 2, 4);
    EXPECT_EQ(constant.Evaluate(1), 4.0f);
    // A NaN time must not come out as a NaN value, which would spread into whatever is computed
    // from it.
    EXPECT_FALSE(std::isnan(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(NAN)));

    AnimationCurve c;
    // AddKey returns the index where the key landed, or -1 when nothing was added.
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);   // kept in time order
    EXPECT_EQ(c.AddKey(1, 99), -1); // a key already has that time
    EXPECT_EQ(c.length(), 2);
    // Moving a key in time can change its index: times 0 and 1 become 1 and 2, so the moved key is
    // now second.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 20)), 1);
    EXPECT_EQ(c.keys()[0].time, 1.0f);
    c.RemoveKey(5);  // out of range: nothing
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 1);
    // The key left is (2, 20), so time 0 clamps to 20.
    EXPECT_EQ(c.Evaluate(0), 20.0f);
}

TEST(Gradient, BlendAndFixedModes) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::white());  // a new gradient is opaque white
    // The colour keys are passed out of order and must be sorted by time: green 0, red 0.5, blue
    // 1. Alpha has its own keys, so at 0.25 the colour is half green and half red while alpha is
    // 0.75.
    g.SetKeys({{Color(1, 0, 0), 0.5f}, {Color(0, 0, 1), 1.0f}, {Color(0, 1, 0), 0.0f}},
              {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // In Fixed mode a key's colour holds up to and including its own time: 0.5 is still red, 0.51
    // is already blue.
    struct Case {
        GradientMode mode;
        float t;
        Color expected;
    } cases[] = {
        {GradientMode::Blend, 0.0f, Color(0, 1, 0, 1)},
        {GradientMode::Blend, 0.25f, Color(0.5f, 0.5f, 0, 0.75f)},
        {GradientMode::Blend, 0.75f, Color(0.5f, 0, 0.5f, 0.25f)},
        {GradientMode::Blend, 1.0f, Color(0, 0, 1, 0)},
        {GradientMode::Blend, -1.0f, Color(0, 1, 0, 1)},  // clamped to 0..1
        {GradientMode::Blend, 2.0f, Color(0, 0, 1, 0)},
        {GradientMode::Fixed, 0.25f, Color(1, 0, 0, 0)},  // the next key's colour, alpha too
        {GradientMode::Fixed, 0.5f, Color(1, 0, 0, 0)},
        {GradientMode::Fixed, 0.0f, Color(0, 1, 0, 1)},
        {GradientMode::Fixed, 0.51f, Color(0, 0, 1, 0)},
    };
    for (const auto& c : cases) {
        g.mode = c.mode;
        Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.t;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-4f) << c.t;
    }
}
