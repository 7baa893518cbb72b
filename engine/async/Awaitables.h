#pragma once
#include <coroutine>
#include <functional>

#include "engine/async/WaitSpec.h"

namespace engine {

double AsyncGameTime();
double AsyncRealTime();

// Base of the engine's awaitables: suspends and tells the promise what to wait for.
// Works in Routine and Task alike; a cancelled token resumes a Task by throwing.
struct WaitAwaitable {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        h.promise().SetWait(spec, h);
    }
    void await_resume() const {
        if (spec.token.IsCancellationRequested()) throw OperationCanceledException();
    }
};

// Waits the given seconds of game time (frozen while the time scale is 0).
struct WaitForSeconds : WaitAwaitable {
    explicit WaitForSeconds(float seconds, CancellationToken t = {}) {
        spec.kind = WaitSpec::Kind::Seconds;
        spec.until = AsyncGameTime() + seconds;
        spec.token = std::move(t);
    }
};

// Waits the given seconds of real time (runs while the time scale is 0).
struct WaitForSecondsRealtime : WaitAwaitable {
    explicit WaitForSecondsRealtime(float seconds, CancellationToken t = {}) {
        spec.kind = WaitSpec::Kind::RealSeconds;
        spec.until = AsyncRealTime() + seconds;
        spec.token = std::move(t);
    }
};

// Resumes on the next frame, after Update.
struct NextFrame : WaitAwaitable {
    explicit NextFrame(CancellationToken t = {}) {
        spec.kind = WaitSpec::Kind::NextFrame;
        spec.token = std::move(t);
    }
};

// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame : WaitAwaitable {
    explicit WaitForEndOfFrame(CancellationToken t = {}) {
        spec.kind = WaitSpec::Kind::EndOfFrame;
        spec.token = std::move(t);
    }
};

// Resumes after the next fixed step.
struct WaitForFixedUpdate : WaitAwaitable {
    explicit WaitForFixedUpdate(CancellationToken t = {}) {
        spec.kind = WaitSpec::Kind::FixedUpdate;
        spec.token = std::move(t);
    }
};

// Resumes after Update on the first frame the predicate is true (checked from the next frame).
struct WaitUntil : WaitAwaitable {
    explicit WaitUntil(std::function<bool()> pred, CancellationToken t = {}) {
        spec.kind = WaitSpec::Kind::Until;
        spec.predicate = std::move(pred);
        spec.token = std::move(t);
    }
    bool await_ready() const { return spec.predicate && spec.predicate(); }
};

// Resumes on the first frame the predicate is false.
struct WaitWhile : WaitAwaitable {
    explicit WaitWhile(std::function<bool()> pred, CancellationToken t = {}) {
        spec.kind = WaitSpec::Kind::While;
        spec.predicate = std::move(pred);
        spec.token = std::move(t);
    }
    bool await_ready() const { return !spec.predicate || !spec.predicate(); }
};

// Task-style names for the same waits.
inline WaitForSeconds Delay(float seconds, CancellationToken t = {}) { return WaitForSeconds(seconds, std::move(t)); }
inline WaitForSecondsRealtime DelayRealtime(float seconds, CancellationToken t = {}) {
    return WaitForSecondsRealtime(seconds, std::move(t));
}
inline NextFrame Yield(CancellationToken t = {}) { return NextFrame(std::move(t)); }

}  // namespace engine
