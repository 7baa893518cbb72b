/*
 * Provides tasks that run at once and share their outcome through a reference-counted state. The
 * promise writes the value or error into that state, and each Task copy reads it, so the outcome
 * outlives the coroutine frame, which destroys itself at the end. One task awaiting another is
 * continued directly from that final step, while a routine polls the state through a wait
 * condition.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"

namespace engine {

void LogUnobservedTaskError(std::exception_ptr e);
void RegisterTaskWaiter(std::coroutine_handle<> h, WaitCondition wait);

// The outcome shared by the promise and all copies of the Task. The destructor runs when the last
// of them lets go, which is the first moment it is certain that nobody will read the error;
// cancellations are not reported.
struct TaskStateBase {
    bool done = false;
    bool canceled = false;
    bool observed = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    ~TaskStateBase() {
        if (error && !observed && !canceled) LogUnobservedTaskError(error);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T, class Derived>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    // The body runs inside the call that creates the task, up to its first suspension, so a short
    // task may be done before the caller receives it.
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Derived> h) noexcept {
            // State and continuation are copied out first, because destroying the frame destroys
            // the promise that holds them. The awaiting coroutine is then resumed by returning its
            // handle.
            auto st = h.promise().state;
            auto cont = st->continuation;
            h.destroy();
            if (cont) return cont;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    // A cancellation keeps its error as well, so that an awaiting coroutine is cancelled in turn
    // by the rethrow. A failed task also sets done, or those polling it would wait forever.
    void unhandled_exception() {
        state->error = std::current_exception();
        try {
            std::rethrow_exception(state->error);
        } catch (const OperationCanceledException&) {
            state->canceled = true;
        } catch (...) {
        }
        state->done = true;
    }
    void SetWait(WaitCondition wait, std::coroutine_handle<> h) { RegisterTaskWaiter(h, std::move(wait)); }
};

template <class T>
struct TaskPromise;

// An awaitable task on the main loop, started at once (fire and forget is fine).
// Cancellation: an await whose token is cancelled throws OperationCanceledException,
// which ends the task as cancelled; awaiting a cancelled task rethrows it.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> s) : _state(std::move(s)) {}
    Task(const Task&) = default;
    Task(Task&&) = default;
    Task& operator=(const Task&) = default;
    Task& operator=(Task&&) = default;
    // Idempotent: a task awaited as a temporary may be destroyed twice by this compiler.
    ~Task() { _state.reset(); }

    bool IsCompleted() const { return _state && _state->done; }
    bool IsCanceled() const { return _state && _state->canceled; }
    // Cancellation also fills the error, hence the extra test.
    bool IsFaulted() const { return _state && _state->error && !_state->canceled; }
    // Marks the error as seen, so a later failure is not logged.
    void Forget() {
        if (_state) _state->observed = true;
    }
    const std::shared_ptr<TaskState<T>>& state() const { return _state; }

    // An empty task does not suspend its awaiter, although IsCompleted is false for it.
    bool await_ready() const { return !_state || _state->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        // Having a record member is what tells a routine's promise from a task's.
        if constexpr (requires { h.promise().record; }) {
            // A routine polls the task each frame, so stopping the routine stays safe.
            auto st = _state;
            WaitCondition wait;
            wait.kind = WaitCondition::Kind::Until;
            wait.predicate = [st] { return st->done; };
            h.promise().SetWait(std::move(wait), h);
        } else {
            _state->continuation = h;
        }
    }
    T await_resume() {
        if (!_state) {
            if constexpr (std::is_void_v<T>) {
                return;
            } else {
                return T{};
            }
        }
        // Set before the rethrow, since the error now passes to the awaiting code and need not be
        // logged.
        _state->observed = true;
        if (_state->error) std::rethrow_exception(_state->error);
        // The value is moved out of the shared state, so it can be taken once.
        if constexpr (!std::is_void_v<T>) return std::move(*_state->value);
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T, TaskPromise<T>> {
    // Shares the promise's state, so the caller still has the result after the frame is gone.
    Task<T> get_return_object() { return Task<T>(this->state); }
    template <class U>
    void return_value(U&& v) {
        this->state->value = std::forward<U>(v);
        this->state->done = true;
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void, TaskPromise<void>> {
    Task<void> get_return_object() { return Task<void>(this->state); }
    void return_void() { this->state->done = true; }
};

// Waits until every task is done (cancelled or failed count as done).
template <class... Ts>
Task<> WhenAll(Task<Ts>... tasks) {
    (co_await WaitUntil([s = tasks.state()] { return !s || s->done; }), ...);
}

}  // namespace engine
