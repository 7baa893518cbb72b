#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// Thrown out of an await whose token was cancelled; tasks end as cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

struct CancellationState {
    bool cancelled = false;
    std::vector<std::function<void()>> callbacks;
};

// A read-only view of a cancellation source; the default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancellationState> s) : _state(std::move(s)) {}
    CancellationToken(const CancellationToken&) = default;
    CancellationToken(CancellationToken&&) = default;
    CancellationToken& operator=(const CancellationToken&) = default;
    CancellationToken& operator=(CancellationToken&&) = default;
    // Idempotent (a token passed in a co_await expression may be destroyed twice).
    ~CancellationToken() { _state.reset(); }
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs fn when cancelled (at once if already cancelled).
    void Register(std::function<void()> fn) const {
        if (!_state) return;
        if (_state->cancelled) {
            fn();
        } else {
            _state->callbacks.push_back(std::move(fn));
        }
    }
    static CancellationToken None() { return {}; }

private:
    std::shared_ptr<CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancellationState>()) {}
    void Cancel() {
        if (_state->cancelled) return;
        _state->cancelled = true;
        auto cbs = std::move(_state->callbacks);
        _state->callbacks.clear();
        for (auto& cb : cbs) cb();
    }
    bool IsCancellationRequested() const { return _state->cancelled; }
    CancellationToken Token() const { return CancellationToken(_state); }
    // A source cancelled when any of the given tokens is.
    static std::shared_ptr<CancellationTokenSource> CreateLinked(const CancellationToken& a,
                                                                 const CancellationToken& b = {}) {
        auto src = std::make_shared<CancellationTokenSource>();
        std::weak_ptr<CancellationTokenSource> w = src;
        auto cancel = [w] {
            if (auto s = w.lock()) s->Cancel();
        };
        a.Register(cancel);
        b.Register(cancel);
        return src;
    }

private:
    std::shared_ptr<CancellationState> _state;
};

}  // namespace engine
