/*
 * Keeps one dispatcher with a list of call-backs per event id, and raises an id's list when that
 * id is posted. Instance() creates the dispatcher on demand, Awake registers one that was created
 * another way or destroys a duplicate, and OnDestroy frees the slot so that a later Instance()
 * call can make a new one.
 */
#include "framework/ObserverPattern/EventDispatcher.h"

#include "engine/core/GameObject.h"

EventDispatcher* EventDispatcher::Instance() {
    if (!s_instance) {
        auto* go = engine::GameObject::Create("Singleton - EventDispatcher");
        auto* d = go->AddComponent<EventDispatcher>();
        s_instance.Reset(d);
    }
    return s_instance.get();
}

// Tests for a dispatcher without creating one, which Instance() would do.
bool EventDispatcher::HasInstance() { return static_cast<bool>(s_instance); }

void EventDispatcher::Awake() {
    if (s_instance && s_instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    s_instance.Reset(this);
}

void EventDispatcher::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here and must not clear the slot of the
    // registered dispatcher.
    if (s_instance.get() == this) {
        ClearAllListener();
        s_instance.Reset();
    }
}

engine::HandlerKey EventDispatcher::RegisterListener(EventID eventID, Callback callback) {
    return _listeners[eventID].Add(std::move(callback));
}

void EventDispatcher::RegisterListener(EventID eventID, engine::HandlerKey key, Callback callback) {
    _listeners[eventID].Add(std::move(key), std::move(callback));
}

void EventDispatcher::RemoveListener(EventID eventID, const engine::HandlerKey& key) {
    auto it = _listeners.find(eventID);
    if (it != _listeners.end()) it->second.Remove(key);
}

void EventDispatcher::PostEvent(EventID eventID, std::any param) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    // Removing the last listener leaves an empty list in the map. It is dropped here, on the next
    // post of that id; until then HasEntry still returns true.
    if (it->second.Empty()) {
        _listeners.erase(it);
        return;
    }
    // The list is copied on raise, so a handler may safely change the map.
    engine::Multicast<std::any> handlers = it->second;
    handlers.Raise(std::move(param));
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }
