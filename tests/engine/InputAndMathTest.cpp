/*
 * Feeds simulated touches and keys to Input and checks what each frame run by the Harness reports.
 * The remaining tests pin down the rounding, rotation, wrapping and random helpers that need no
 * input.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(Input, ATapShowsBeganThenEndedOnConsecutiveFramesAndDrivesMouseButtonZero) {
    engine::testing::Harness h;
    InputSimulator::Tap({100, 200});
    h.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().y, 200);
    h.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, MovesAccumulateDeltaAndSecondFingerIsNotThePrimaryPointer) {
    engine::testing::Harness h;
    h.Press({10, 10}, 0);
    h.Press({500, 500}, 1);
    InputSimulator::Move({20, 15}, 0);
    InputSimulator::Move({30, 20}, 0);
    h.RunFrames(1);
    auto t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // Both moves fall in one frame, so their deltas add up: from (10, 10) through (20, 15) to (30,
    // 20) is (20, 10).
    EXPECT_EQ(t.deltaPosition, Vector2(20, 10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::mousePosition().x, 30);
    h.Release({30, 20}, 0);
    // No RunFrames is needed before this check: Release has already brought the input to the frame
    // that reports the end.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 2);  // finger 1 still down, ended finger 0 listed this frame
}

TEST(Input, KeysGoDownAndUpOncePerFrame) {
    engine::testing::Harness h;
    InputSimulator::KeyPress(KeyCode::Escape);
    h.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    h.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(Math, RoundingHalvesToEven) {
    // Only exact halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, while 2.6 is no tie
    // and gives 3.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (auto [v, want] : cases) EXPECT_EQ(Mathf::RoundToInt(v), want) << v;
}

TEST(Math, EulerAnglesRoundTripAndZRotatesCounterClockwise) {
    const Vector3 cases[] = {{0, 0, 90}, {30, 45, 60}, {10, 200, 300}, {0, 90, 0}};
    for (auto e : cases) {
        Quaternion q = Quat::Euler(e);
        // The rotations are compared rather than the angles, because different Euler triples can
        // describe the same rotation.
        Quaternion back = Quat::Euler(Quat::EulerAngles(q));
        EXPECT_LT(Quat::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    Vector3 r = Quat::Euler(0, 0, 90) * Vector3(1, 0, 0);
    EXPECT_NEAR(r.x, 0, 1e-5);
    EXPECT_NEAR(r.y, 1, 1e-5);
    // The shortest signed turn from 350 to 10 passes through 360, so it is +20 and not -340.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4);
    // A negative value wraps upwards: -1 + 3 = 2.
    EXPECT_NEAR(Mathf::Repeat(-1, 3), 2, 1e-5);
}

TEST(Random, SeededRunsRepeatAndRangesKeepTheirBounds) {
    std::vector<int> first, second;
    for (auto* out : {&first, &second}) {
        // Each pass gets a new Harness and the same seed, so both lists must match number for
        // number.
        engine::testing::Harness h;
        Random::InitState(99);
        for (int i = 0; i < 100; ++i) out->push_back(Random::Range(0, 3));
    }
    EXPECT_EQ(first, second);
    // The upper bound is exclusive: Range(0, 3) yields 0, 1 or 2.
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
    EXPECT_EQ(std::count(first.begin(), first.end(), 3), 0);
}
