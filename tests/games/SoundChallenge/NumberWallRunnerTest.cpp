/*
 * Checks the number-wall runner in two ways: small rule tests on Runner and CourseChoice, and
 * whole courses played frame by frame with the shipped data. In a played course, loudness goes
 * into VoicePowerFollower, its power becomes a number from 1 to 9, and Runner compares that number
 * with each wall's when its checkpoint zone is entered. CourseRun stands in for the scene by
 * working out contacts from one distance, z.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/testing/Harness.h"
#include "games/voice/Shared/VoicePowerFollower.h"
#include "games/voice/SoundChallenge/CourseChoice.h"
#include "games/voice/SoundChallenge/Runner.h"
#include "games/voice/SoundChallenge/SoundChallengeData.h"

using namespace MiniGames::SoundChallenge;
using MiniGames::VoicePowerFollower;

namespace {
// A fixed step makes the runs repeatable and lets a frame count turn into seconds by one
// multiplication.
constexpr float kDt = 1.0f / 60.0f;

// A course played along its length: the follower and the runner's rules,
// with contacts worked out from the runner's place.
struct CourseRun {
    // Both are references, so the data asset must outlive the run.
    const SoundChallengeData& data;
    const CourseData& course;
    VoicePowerFollower follower{VoicePowerFollower::Variant::Bounded};
    Runner runner;
    std::vector<bool> open;
    float z = 0, backFrom = 0, backTime = 0, time = 0;
    // Index of the wall whose checkpoint zone holds the runner, or -1 outside them. It makes entry
    // and exit fire once per crossing instead of on every frame.
    int zone = -1;
    bool showTutorial = true, won = false;

    CourseRun(const SoundChallengeData& d, const CourseData& c) : data(d), course(c), open(c.walls.size(), false) {
        follower._powerSpeedMulCurve = d._powerSpeedMulCurve;
        follower._upSpeed = d._upSpeed;
        follower._downSpeed = d._downSpeed;
    }
    // One frame in a fixed order: voice, number, movement, then contacts. The contacts therefore
    // see this frame's number and place.
    void Frame(bool voice) {
        time += kDt;
        auto s = follower.Update(true, voice ? 0.5f : 0.0f, kDt);
        if (s.onset && showTutorial) {
            showTutorial = false;
            runner.IsReady = true;
        }
        if (s.ran) {
            int n = Runner::PowerToNumber(follower._power);
            // Power below 0.1 gives 0, which is skipped, so the runner keeps its last number
            // through silence.
            if (n >= 1) runner.UpdateNumber(n);
        }
        if (runner._isBack) {
            backTime += kDt;
            // The slide is linear from the wall: half of BackSeconds gives half of BackDistance.
            // The clamp keeps the last frame, which may run past the end, from sliding too far.
            z = backFrom - Runner::BackDistance * std::min(backTime / Runner::BackSeconds, 1.0f);
            if (backTime >= Runner::BackSeconds) runner.BackDone();
        } else if (runner.CanMove(true)) {
            z += data._moveSpeed * kDt;
        }
        for (size_t i = 0; i < course.walls.size(); ++i) {
            const auto& w = course.walls[i];
            // The wall's own position is outside the zone. A runner reaching it leaves the zone
            // first and, if the wall is closed, bumps later in the same pass. Sliding back then
            // crosses the zone again, which counts as a new entry.
            bool inside = z >= w.z - course.checkpointDepth && z < w.z;
            if (inside && zone != int(i)) {
                zone = int(i);
                // An opened wall stays open; a later entry with the wrong number does not close
                // it.
                if (runner.EnterCheckpoint(w.number)) open[i] = true;
            } else if (!inside && zone == int(i)) {
                zone = -1;
                runner.ExitCheckpoint();
            }
            if (!open[i] && !runner._isBack && z >= w.z) {
                // The runner is put exactly at the wall, so a frame that overshot it does not
                // shorten the slide.
                z = backFrom = w.z;
                backTime = 0;
                runner.OnObstacle();
            }
        }
        if (z >= course.finishZ) won = true;
    }
    // Gives the number of the first closed wall in list order. With every wall open it gives 1, so
    // a player who already has a number stops singing.
    int NextWallNumber() const {
        for (size_t i = 0; i < course.walls.size(); ++i)
            if (!open[i]) return course.walls[i].number;
        return 1;
    }
};

SoundChallengeData* ShippedData() { return engine::Resources::Load<SoundChallengeData>("SoundChallenge/SoundChallengeData"); }
}  // namespace

TEST(NumberWallRunner, PowerGivesItsTenthsUpToNine) {
    // Tenths are cut, not rounded: 0.55 gives 5. Full power would be 10 but is held at 9, the
    // highest wall number.
    std::pair<float, int> cases[] = {{0.0f, 0}, {0.09f, 0}, {0.1f, 1}, {0.55f, 5}, {0.95f, 9}, {1.0f, 9}};
    for (auto [power, number] : cases) EXPECT_EQ(Runner::PowerToNumber(power), number) << power;
}

TEST(NumberWallRunner, AMatchingNumberOpensTheWallAndTheZoneFreezesTheNumber) {
    Runner r;
    r.UpdateNumber(4);
    EXPECT_FALSE(r.EnterCheckpoint(5));
    r.UpdateNumber(5);  // frozen inside the zone
    EXPECT_EQ(r._currentNumber, 4);
    r.ExitCheckpoint();
    r.UpdateNumber(5);
    EXPECT_TRUE(r.EnterCheckpoint(5));
    // A second zone entered while locked: the first exit clears the lock.
    EXPECT_TRUE(r.EnterCheckpoint(5));
    r.ExitCheckpoint();
    EXPECT_FALSE(r._isLocked);
}

TEST(NumberWallRunner, AfterTheFourthBumpTheNextCheckpointOpensWithTheWallsNumber) {
    Runner r;
    r.IsReady = true;
    // Each round is one entry with the wrong number, one bump, the slide back and the exit. After
    // four rounds the fifth entry opens the wall of 7 with no voice at all, sets the runner's
    // number to 7 and puts the wrong count back to 0.
    for (int bump = 1; bump <= 4; ++bump) {
        EXPECT_FALSE(r.EnterCheckpoint(7)) << bump;
        r.OnObstacle();
        EXPECT_FALSE(r.CanMove(true));
        r.BackDone();
        r.ExitCheckpoint();
    }
    EXPECT_TRUE(r.EnterCheckpoint(7));
    EXPECT_EQ(r._currentNumber, 7);
    EXPECT_EQ(r._wrongCount, 0);
    EXPECT_TRUE(r.CanMove(true));
    EXPECT_FALSE(r.CanMove(false));
}

TEST(NumberWallRunner, CourseChoicePlaysEveryCourseInOrderThenDraws) {
    // Levels count from 1 and courses from 0. While the level is within the count the draw is
    // ignored: level 4 of 5 plays course 3. Level 6 takes the draw instead. Level 0 plays the
    // first course, and an empty list gives -1.
    struct Case {
        int level, count, draw, course;
    } cases[] = {{1, 5, 3, 0}, {4, 5, 3, 3}, {5, 5, 3, 4}, {6, 5, 3, 3}, {40, 5, 1, 1}, {0, 5, 3, 0}, {1, 0, 0, -1}};
    for (auto c : cases) EXPECT_EQ(CourseChoice::Choose(c.level, c.count, c.draw), c.course) << c.level;
}

TEST(NumberWallRunnerData, ASteadyVoiceReachesNineTenthsInAboutOneAndAHalfSeconds) {
    engine::testing::Harness h;
    auto* d = ShippedData();
    ASSERT_NE(d, nullptr);
    VoicePowerFollower f;
    f._powerSpeedMulCurve = d->_powerSpeedMulCurve;
    f._upSpeed = d->_upSpeed;
    f._downSpeed = d->_downSpeed;
    int frames = 0;
    // The cap of 600 frames is ten seconds, so a curve that never reaches 0.9 fails the check
    // below instead of hanging. The accepted range is about 78 to 102 frames.
    while (f._power < 0.9f && frames < 600) {
        f.Update(true, 0.5f, kDt);
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 1.5f, 0.2f);
}

TEST(NumberWallRunnerData, AShortShoutMovesTheNumberByOneToThree) {
    engine::testing::Harness h;
    auto* d = ShippedData();
    ASSERT_NE(d, nullptr);
    // Settle at a power with a steady voice, fall silent, then shout for half a second.
    for (int settle : {0, 20, 45}) {
        VoicePowerFollower f;
        f._powerSpeedMulCurve = d->_powerSpeedMulCurve;
        f._upSpeed = d->_upSpeed;
        f._downSpeed = d->_downSpeed;
        Runner r;
        auto frame = [&](bool voice) {
            // The same rule as in CourseRun::Frame: the number follows the power only on frames
            // where the follower ran.
            if (f.Update(true, voice ? 0.6f : 0.0f, kDt).ran) {
                int n = Runner::PowerToNumber(f._power);
                if (n >= 1) r.UpdateNumber(n);
            }
        };
        for (int i = 0; i < settle; ++i) frame(true);
        for (int i = 0; i < 30; ++i) frame(false);
        int before = r._currentNumber, highest = before;
        for (int i = 0; i < 30; ++i) {
            frame(true);
            highest = std::max(highest, r._currentNumber);
        }
        EXPECT_GE(highest - before, 1) << "after " << settle << " frames of voice";
        EXPECT_LE(highest - before, 3) << "after " << settle << " frames of voice";
    }
}

TEST(NumberWallRunnerData, CoursesGrowAndEveryOneCanBeWon) {
    engine::testing::Harness h;
    auto* d = ShippedData();
    ASSERT_NE(d, nullptr);
    ASSERT_GE(d->_levels.size(), 5u);
    float lastLength = 0;
    for (size_t c = 0; c < d->_levels.size(); ++c) {
        const auto& course = d->_levels[c];
        EXPECT_GT(course.finishZ, lastLength) << course.name;
        lastLength = course.finishZ;
        ASSERT_FALSE(course.walls.empty());
        float prev = 0;
        for (auto& w : course.walls) {
            EXPECT_GE(w.number, 1);
            EXPECT_LE(w.number, 9);
            EXPECT_GT(w.z - course.checkpointDepth, prev) << course.name;  // the zone starts after the last wall
            prev = w.z;
        }
        EXPECT_GT(course.finishZ, prev);

        // A player who sings up to each wall's number gets through.
        CourseRun sung(*d, course);
        while (!sung.won && sung.time < 120) sung.Frame(sung.runner._currentNumber < sung.NextWallNumber());
        EXPECT_TRUE(sung.won) << course.name;

        // One who falls silent after the first sound is helped through every wall.
        CourseRun silent(*d, course);
        // This one voiced frame is an onset, which readies the runner but moves no power. The
        // number then changes only when a wall gives its own after the fourth bump, which is why
        // this run is allowed 300 seconds instead of 120.
        silent.Frame(true);
        while (!silent.won && silent.time < 300) silent.Frame(false);
        EXPECT_TRUE(silent.won) << course.name;
    }
}
