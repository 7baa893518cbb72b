#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/WaitCondition.h"

namespace engine {

struct RoutineRecord;

// A timed routine (C++20 coroutine) run by a behaviour:
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); ... } }
//   StartCoroutine(Blink());
// Awaiting another Routine runs it nested, to its end.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void SetWait(WaitCondition wait, std::coroutine_handle<> h);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = o._h;
            o._h = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // Idempotent: this compiler destroys some temporaries of a co_await expression
    // twice, so the handle is cleared before the frame is destroyed.
    ~Routine() {
        if (_h) {
            Handle h = _h;
            _h = {};
            h.destroy();
        }
    }

    bool valid() const { return static_cast<bool>(_h); }
    Handle release() {
        Handle h = _h;
        _h = {};
        return h;
    }

    // Nested routine: the parent waits for the child to end.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle _h;
};

// The handle of a started routine, for StopCoroutine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : _id(id) {}
    uint64_t id() const { return _id; }
    bool valid() const { return _id != 0; }
    explicit operator bool() const { return valid(); }

private:
    uint64_t _id = 0;
};

}  // namespace engine
