/*
 * Checks tweens from start to end: values over time, loops, delays, sequences, kills and easing,
 * and the component that plays a tween for a scene object. A tween reads its start through a
 * getter and writes through a setter, so most tests only watch a plain float while the harness
 * advances time. Tolerances of about 0.2 leave room for a frame more or less.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
class TweenTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    float value = 0;
    // Returns a tween that is already scheduled: callers may drop the pointer and it still runs.
    // Linear easing keeps the expected values proportional to time.
    std::shared_ptr<Tweener<float>> Float(float to, float d) {
        auto t = Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, to, d);
        t->SetEase(Ease::Linear);
        return t;
    }
};
}  // namespace

TEST_F(TweenTest, LinearTweenReachesItsEndAndCompletesOnce) {
    int completes = 0;
    Float(10, 1.0f)->OnComplete([&] { ++completes; });
    h.RunFor(0.5f);
    EXPECT_NEAR(value, 5.0f, 0.2f);
    // 1.1 s have now passed, beyond the end; the further half second shows that completion is not
    // reported again.
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    h.RunFor(0.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

struct LoopCase {
    LoopType type;
    int loops;
    float at;      // seconds
    float expect;  // value at that time (1 s per loop, 0 -> 10)
};

TEST_F(TweenTest, LoopTypes) {
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 1.5f, 5.0f},
        {LoopType::Yoyo, 3, 1.5f, 5.0f},
        {LoopType::Yoyo, 3, 1.25f, 7.5f},
        {LoopType::Yoyo, 2, 5.0f, 0.0f},        // ends back at the start
        {LoopType::Incremental, 3, 2.5f, 25.0f},
        {LoopType::Incremental, 2, 5.0f, 20.0f},
        {LoopType::Restart, -1, 7.25f, 2.5f},   // infinite
    };
    // Yoyo at 1.25 s has gone up to 10 and a quarter of the way back, so 7.5. Incremental at 2.5 s
    // has added 10 twice and is halfway through the third loop, so 25. The endless Restart at 7.25
    // s is a quarter into its eighth loop, so 2.5.
    for (const auto& c : cases) {
        engine::testing::Harness local;
        float v = 0;
        auto t = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f);
        t->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
        // Turns seconds into frames at 60 per second; adding 0.5 rounds to the nearest frame
        // instead of cutting off, so 1.25 s gives 75.
        local.RunFrames(static_cast<int>(c.at * 60.0f + 0.5f));
        EXPECT_NEAR(v, c.expect, 0.2f) << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at;
    }
}

TEST_F(TweenTest, KillNeverCompletesUnlessAsked) {
    int completes = 0, kills = 0;
    auto a = Float(10, 1.0f);
    a->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    h.RunFor(0.5f);
    // A plain kill leaves the value where it is and calls only the kill handler.
    a->Kill();
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    float frozen = value;
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(value, frozen);

    auto b = Float(20, 1.0f);
    b->OnComplete([&] { ++completes; });
    h.RunFor(0.1f);
    // Passing true jumps to the end value and reports completion before the tween goes.
    b->Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST_F(TweenTest, KillByTargetAndTweensDieWithTheirObject) {
    auto* go = GameObject::Create("t");
    int completes = 0;
    Tweens::Move(go->transform(), {10, 0, 0}, 1.0f)->OnComplete([&] { ++completes; });
    Tweens::Scale(go->transform(), 2.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(go->transform()));
    // Both tweens have the transform as their target, so one call ends the two of them and returns
    // that count.
    EXPECT_EQ(Tweens::Kill(go->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(go->transform()));

    Tweens::Move(go->transform(), {10, 0, 0}, 1.0f)->OnComplete([&] { ++completes; });
    h.RunFor(0.2f);
    Destroy(go);
    h.RunFor(2.0f);  // no crash, no completion on a dead target
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZero) {
    Time::set_timeScale(0.0f);
    float real = 0;
    Float(10, 0.5f);
    // SetUpdate(true) makes this tween follow real time, while the one above stands still with the
    // game clock.
    Tweens::To<float>([&] { return real; }, [&](float v) { real = v; }, 10.0f, 0.5f)->SetUpdate(true);
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 10.0f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndCapturesTheStartValueThen) {
    auto t = Float(10, 1.0f);
    t->SetDelay(0.5f);
    value = 4;  // the tween starts from the value it finds once the delay is over
    h.RunFor(0.5f);
    EXPECT_NEAR(value, 4.0f, 0.2f);
    // Halfway from 4 to 10 is 7; a start value taken at creation, when it was 0, would give 5
    // here.
    h.RunFor(0.5f);
    EXPECT_NEAR(value, 7.0f, 0.2f);
}

TEST_F(TweenTest, SequenceAppendsJoinsIntervalsAndCallbacks) {
    float a = 0, b = 0;
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence();
    // Timeline: a and b rise together from 0 to 0.5 s, the interval lasts until 1.0 s, the
    // callback fires there, and a returns to 0 by 1.5 s. The joined tween adds no length. The
    // callback logs a times 10, so "cb@10" proves that a had reached 1.
    seq->Append(Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear))
        ->Join(Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { log.push_back("cb@" + std::to_string(static_cast<int>(a * 10))); })
        ->Append(Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 0.0f, 0.5f)->SetEase(Ease::Linear));
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    h.RunFor(0.25f);
    EXPECT_NEAR(a, 0.5f, 0.05f);
    EXPECT_NEAR(b, 1.0f, 0.1f);
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_TRUE(log.empty());
    h.RunFor(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@10"}));
    EXPECT_NEAR(a, 0.5f, 0.1f);
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(TweenTest, KillAllLeavesNothingRunning) {
    for (int i = 0; i < 5; ++i) Float(10, 1.0f);
    // No frame has run yet, so none of the five has written to value and it stays 0.
    EXPECT_EQ(Tweens::KillAll(), 5);
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
    // Walks the enumerators by number, so the easing types between Linear and Flash have to stay
    // contiguous.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::Flash); ++e) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots
    EXPECT_NEAR(EvaluateEase(Ease::InOutQuad, 0.5f), 0.5f, 1e-5f);
}

TEST_F(TweenTest, TweenAnimationIsConfiguredByTheSceneAndPlayedFromCode) {
    auto* go = GameObject::Create("anim");
    int done = 0;
    auto* a = go->AddComponent<TweenAnimation>([&](TweenAnimation& t) {
        t.animationType = TweenAnimation::Kind::LocalMove;
        t.endValueV3 = {0, 3, 0};
        t.isRelative = true;
        t.duration = 0.5f;
        t.autoPlay = false;
        t.onComplete.AddListener([&] { ++done; });
    });
    // Set after the component was added but before Play: the relative move starts from here, so y
    // ends at 1 + 3 = 4.
    go->transform()->set_localPosition({1, 1, 0});
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1.0f);  // waits to be played
    a->Play();
    h.RunFor(0.6f);
    EXPECT_NEAR(go->transform()->localPosition().y, 4.0f, 1e-4f);
    EXPECT_EQ(done, 1);
    a->Play();  // played again after completing: a new tween from here
    // Destroyed right after the second Play, so the new tween has to end with its object.
    Destroy(go);
    h.RunFor(1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}
