#pragma once
#include <coroutine>
#include <functional>

#include "engine/async/WaitCondition.h"

namespace engine {

double AsyncGameTime();
double AsyncRealTime();

// Base of the engine's awaitables: suspends and tells the promise what to wait for.
// Works in Routine and Task alike; a cancelled token resumes a Task by throwing.
struct WaitAwaitable {
    WaitCondition wait;
    WaitAwaitable() = default;
    WaitAwaitable(const WaitAwaitable&) = default;
    WaitAwaitable(WaitAwaitable&&) = default;
    WaitAwaitable& operator=(const WaitAwaitable&) = default;
    WaitAwaitable& operator=(WaitAwaitable&&) = default;
    // Idempotent: this compiler destroys a temporary awaitable of a co_await
    // expression twice, so its owning members are emptied first.
    ~WaitAwaitable() {
        wait.predicate = nullptr;
        wait.token = CancellationToken();
    }
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        h.promise().SetWait(wait, h);
    }
    void await_resume() const {
        if (wait.token.IsCancellationRequested()) throw OperationCanceledException();
    }
};

// Waits the given seconds of game time (frozen while the time scale is 0).
struct WaitForSeconds : WaitAwaitable {
    explicit WaitForSeconds(float seconds, CancellationToken t = {}) {
        wait.kind = WaitCondition::Kind::Seconds;
        wait.until = AsyncGameTime() + seconds;
        wait.token = std::move(t);
    }
};

// Waits the given seconds of real time (runs while the time scale is 0).
struct WaitForSecondsRealtime : WaitAwaitable {
    explicit WaitForSecondsRealtime(float seconds, CancellationToken t = {}) {
        wait.kind = WaitCondition::Kind::RealSeconds;
        wait.until = AsyncRealTime() + seconds;
        wait.token = std::move(t);
    }
};

// Resumes on the next frame, after Update.
struct NextFrame : WaitAwaitable {
    explicit NextFrame(CancellationToken t = {}) {
        wait.kind = WaitCondition::Kind::NextFrame;
        wait.token = std::move(t);
    }
};

// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame : WaitAwaitable {
    explicit WaitForEndOfFrame(CancellationToken t = {}) {
        wait.kind = WaitCondition::Kind::EndOfFrame;
        wait.token = std::move(t);
    }
};

// Resumes after the next fixed step.
struct WaitForFixedUpdate : WaitAwaitable {
    explicit WaitForFixedUpdate(CancellationToken t = {}) {
        wait.kind = WaitCondition::Kind::FixedUpdate;
        wait.token = std::move(t);
    }
};

// Resumes after Update on the first frame the predicate is true (checked from the next frame).
// Capture only plain values and pointers in a predicate written inside the co_await
// expression: this compiler destroys such a closure temporary twice, so a captured
// shared_ptr or string would be released twice. Name the awaitable first otherwise.
struct WaitUntil : WaitAwaitable {
    explicit WaitUntil(std::function<bool()> pred, CancellationToken t = {}) {
        wait.kind = WaitCondition::Kind::Until;
        wait.predicate = std::move(pred);
        wait.token = std::move(t);
    }
    bool await_ready() const { return wait.predicate && wait.predicate(); }
};

// Resumes on the first frame the predicate is false.
struct WaitWhile : WaitAwaitable {
    explicit WaitWhile(std::function<bool()> pred, CancellationToken t = {}) {
        wait.kind = WaitCondition::Kind::While;
        wait.predicate = std::move(pred);
        wait.token = std::move(t);
    }
    bool await_ready() const { return !wait.predicate || !wait.predicate(); }
};

// Task-style names for the same waits.
inline WaitForSeconds Delay(float seconds, CancellationToken t = {}) { return WaitForSeconds(seconds, std::move(t)); }
inline WaitForSecondsRealtime DelayRealtime(float seconds, CancellationToken t = {}) {
    return WaitForSecondsRealtime(seconds, std::move(t));
}
inline NextFrame Yield(CancellationToken t = {}) { return NextFrame(std::move(t)); }

}  // namespace engine
