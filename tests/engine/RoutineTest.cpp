/*
 * Checks coroutines and tasks frame by frame: where they pause, which clock they follow, and what
 * ends them early. Runner offers small routines that write to its own log, and StartCoroutine ties
 * a routine to that behaviour. Tasks run without StartCoroutine, pass results up through co_await
 * and stop through a cancellation token. The Harness moves time forward, so expected results
 * follow from counting frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Async.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Runner : Behaviour {
    std::vector<std::string> log;
    Routine GameWait(float s) {
        log.push_back("begin");
        co_await WaitForSeconds(s);
        log.push_back("game");
    }
    Routine RealWait(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("eof:" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        co_await NextFrame();
        log.push_back("child");
    }
    Routine Parent() {
        log.push_back("parent-start");
        co_await Child();
        log.push_back("parent-end");
    }
    Routine Forever() {
        // The loop has no exit, so this routine ends only when it is stopped from outside.
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Routine Until(bool* flag) {
        // The predicate keeps the pointer, so the flag must outlive the wait.
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    // Marks each frame's LateUpdate in the log, so a resumed routine can be placed before or after
    // it.
    void LateUpdate() override { log.push_back("late"); }
};

class RoutineTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Declared after h because members are built in order, and the object needs the engine to be
    // running.
    Runner* r = GameObject::Create("r")->AddComponent<Runner>();
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    r->StartCoroutine(r->GameWait(0.5f));
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
    Time::set_timeScale(0.0f);
    r->StartCoroutine(r->GameWait(0.5f));
    r->StartCoroutine(r->RealWait(0.5f));
    h.RunFor(1.0f);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "real"), 1);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "game"), 0);
    Time::set_timeScale(1.0f);
    // Frozen time did not count towards the wait, so it needs its full 0.5 s from here.
    h.RunFor(0.6f);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "game"), 1);
}

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
    r->StartCoroutine(r->GameWait(0.1f));  // 6 frames of 1/60 s
    // 5/60 s is about 0.083 s and still short of 0.1 s; the sixth frame reaches it.
    h.RunFrames(5);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "game"), 0);
    h.RunFrames(1);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "game"), 1);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrameAfterLateUpdate) {
    // Uses up frame 1, so that the routine below resumes in frame 2, as "eof:2" expects.
    h.RunFrames(1);
    r->log.clear();
    r->StartCoroutine(r->EndOfFrame());
    h.RunFrames(1);
    ASSERT_EQ(r->log.size(), 2u);
    EXPECT_EQ(r->log[0], "late");
    EXPECT_EQ(r->log[1], "eof:2");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start"}));
    h.RunFrames(1);
    auto it = std::find(r->log.begin(), r->log.end(), "child");
    ASSERT_NE(it, r->log.end());
    // Directly adjacent entries mean the parent resumed in the same frame; otherwise a "late"
    // would stand between them.
    EXPECT_EQ(*(it + 1), "parent-end");
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesDisablingDoesNot) {
    r->StartCoroutine(r->Forever());
    h.RunFrames(2);
    r->set_enabled(false);
    h.RunFrames(2);
    // Two ticks while enabled and two while disabled.
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 4);
    r->gameObject()->SetActive(false);
    // Reactivating does not bring the stopped routine back, so the count stays at 4.
    r->gameObject()->SetActive(true);
    h.RunFrames(3);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 4);
}

TEST_F(RoutineTest, StopCoroutineAndDestroyEndTheRoutine) {
    auto c = r->StartCoroutine(r->Forever());
    h.RunFrames(1);
    r->StopCoroutine(c);
    h.RunFrames(2);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 1);
    r->StartCoroutine(r->Forever());
    Destroy(r->gameObject());
    h.RunFrames(3);  // no crash: the routine died with its owner
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    bool flag = false;
    r->StartCoroutine(r->Until(&flag));
    h.RunFrames(3);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "until"), 0);
    flag = true;
    h.RunFrames(1);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "until"), 1);
}

TEST_F(RoutineTest, NamedInvokeRunsInGameTimeAndCancelsByName) {
    int a = 0, b = 0;
    r->Invoke("A", 0.1f, [&] { ++a; });
    r->InvokeRepeating("B", 0.0f, 0.1f, [&] { ++b; });
    EXPECT_TRUE(r->IsInvoking("A"));
    h.RunFor(0.25f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);  // at 0, 0.1, 0.2
    r->CancelInvoke("B");
    h.RunFor(0.5f);
    EXPECT_EQ(b, 3);
    // "A" has fired its single time and "B" was cancelled, so nothing is pending under either
    // name.
    EXPECT_FALSE(r->IsInvoking());
}

namespace {
Task<int> AddLater(int x, CancellationToken t) {
    // The token goes down to the wait itself, so a cancel takes effect there and the co_return is
    // not reached.
    co_await Delay(0.1f, t);
    co_return x + 1;
}
Task<> Chain(int* out, CancellationToken t) {
    // The two calls run one after the other, 0.1 s each: 1 becomes 2, then 3.
    int v = co_await AddLater(1, t);
    *out = co_await AddLater(v, t);
}
Task<> RealDelay(bool* done) {
    co_await DelayRealtime(0.2f);
    *done = true;
}
}  // namespace

TEST_F(RoutineTest, TasksChainAndReturnValues) {
    int out = 0;
    auto t = Chain(&out, {});
    EXPECT_FALSE(t.IsCompleted());
    h.RunFor(0.3f);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(out, 3);
}

TEST_F(RoutineTest, CancellingATokenEndsTheTaskAsCancelledWithoutRunningTheRest) {
    CancellationTokenSource cts;
    int out = 0;
    auto t = Chain(&out, cts.Token());
    // After 2/60 s the chain is still in its first 0.1 s delay, so the cancel has to travel from
    // the inner task to the outer one.
    h.RunFrames(2);
    cts.Cancel();
    h.RunFor(0.5f);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_FALSE(t.IsFaulted());
    EXPECT_EQ(out, 0);
}

TEST_F(RoutineTest, DestroyTokenCancelsWithTheBehaviour) {
    int out = 0;
    auto t = Chain(&out, r->GetCancellationTokenOnDestroy());
    // Destroy is deferred, so the token is cancelled during the frames run below.
    Destroy(r->gameObject());
    h.RunFor(0.5f);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_EQ(out, 0);
}

TEST_F(RoutineTest, RealTimeTaskDelayRunsWhileTimeIsFrozen) {
    bool done = false;
    Time::set_timeScale(0.0f);
    // Forget gives up the task's result, so completion is seen through the flag instead.
    RealDelay(&done).Forget();
    h.RunFor(0.25f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RoutineCanAwaitATask) {
    struct Awaiter : Behaviour {
        int got = 0;
        // The routine pauses until the task completes and then takes its result, 41 + 1.
        Routine Go() { got = co_await AddLater(41, {}); }
    };
    auto* a = GameObject::Create("w")->AddComponent<Awaiter>();
    a->StartCoroutine(a->Go());
    h.RunFor(0.3f);
    EXPECT_EQ(a->got, 42);
}

namespace {
Task<int> Echo(int v, CancellationToken t) {
    co_await Delay(0.02f, t);
    co_return v;
}
Task<> AwaitTemporaries(std::weak_ptr<int>* probe, int* sum, CancellationToken t) {
    // This is the only owning reference, so probe expires exactly when the coroutine's locals are
    // destroyed.
    auto keep = std::make_shared<int>(7);
    *probe = keep;
    for (int i = 0; i < 3; ++i) {
        *sum += co_await Echo(i, t);                         // a task temporary
        co_await WaitForSeconds(0.01f, t);                   // an awaitable holding a token
        int* k = keep.get();  // predicates hold plain pointers (see Awaitables.h)
        // The condition already holds; the point is the temporary awaitable with its predicate,
        // built anew in each of the three passes.
        co_await WaitUntil([k] { return *k == 7; });
    }
    *sum += *keep;
}
}  // namespace

// Temporaries in co_await expressions that own references must not release them
// more than once: the counts stay right and nothing is freed early.
TEST_F(RoutineTest, AwaitedTemporariesKeepTheirReferencesRight) {
    CancellationTokenSource cts;
    std::weak_ptr<int> probe;
    int sum = 0;
    auto t = AwaitTemporaries(&probe, &sum, cts.Token());
    // Each pass waits about 0.03 s plus rounding up to whole frames, so 0.5 s is enough for all
    // three.
    h.RunFor(0.5f);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(t.IsFaulted());
    EXPECT_EQ(sum, 0 + 1 + 2 + 7);
    EXPECT_TRUE(probe.expired());  // released exactly once, when the task ended
}
