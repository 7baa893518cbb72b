#pragma once
#include "engine/events/Multicast.h"

namespace engine {

// The list of call-backs a scene author wires on a component (set by the scene
// builder); the component invokes it, and code may add listeners at run time.
template <class... Args>
class WiredEvent {
public:
    using Fn = std::function<void(Args...)>;

    HandlerKey AddListener(Fn fn) { return _handlers.Add(std::move(fn)); }
    template <class T>
    void AddListener(T* owner, void (T::*member)(Args...)) {
        _handlers.Add(owner, member);
    }
    template <class T>
    void RemoveListener(T* owner, void (T::*member)(Args...)) {
        _handlers.Remove(owner, member);
    }
    void RemoveListener(const HandlerKey& key) { _handlers.Remove(key); }
    void RemoveAllListeners() { _handlers.Clear(); }
    void Invoke(Args... args) const { _handlers.Raise(args...); }
    size_t GetListenerCount() const { return _handlers.Count(); }

private:
    Multicast<Args...> _handlers;
};

}  // namespace engine
