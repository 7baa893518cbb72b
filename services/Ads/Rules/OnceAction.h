#pragma once
#include <functional>
#include <memory>

// A completion that runs at most once, however many paths try to end the request.
class OnceAction {
public:
    OnceAction() = default;
    explicit OnceAction(std::function<void()> fn) : _state(std::make_shared<State>(State{std::move(fn), false})) {}
    void operator()() const {
        if (!_state || _state->done) return;
        _state->done = true;
        auto fn = std::move(_state->fn);
        if (fn) fn();
    }
    bool pending() const { return _state && !_state->done; }
    std::function<void()> AsFunction() const {
        auto self = *this;
        return [self] { self(); };
    }

private:
    struct State {
        std::function<void()> fn;
        bool done;
    };
    std::shared_ptr<State> _state;
};
