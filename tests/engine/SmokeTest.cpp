/*
 * Checks that sixty harness frames add up to one second of game time.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

TEST(Smoke, FramesAdvanceTime) {
    engine::testing::Harness h;
    h.RunFrames(60);
    EXPECT_EQ(engine::Time::frameCount(), 60);
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4f);
}
