/*
 * Free functions that forward to the one dispatcher. The component argument is unused, so a
 * listener is not tied to its component's lifetime and has to be removed with its key. Every call
 * goes through Instance(), so even a removal or a post creates the dispatcher when there is none.
 */
#pragma once
#include "engine/core/Component.h"
#include "framework/ObserverPattern/EventDispatcher.h"

// The dispatcher's operations, callable from any component.
namespace EventDispatcherExtension {
inline engine::HandlerKey RegisterListener(engine::Component*, EventID eventID, EventDispatcher::Callback callback) {
    return EventDispatcher::Instance()->RegisterListener(eventID, std::move(callback));
}
inline void RemoveListener(engine::Component*, EventID eventID, const engine::HandlerKey& key) {
    EventDispatcher::Instance()->RemoveListener(eventID, key);
}
inline void PostEvent(engine::Component*, EventID eventID, std::any param) {
    EventDispatcher::Instance()->PostEvent(eventID, std::move(param));
}
inline void PostEvent(engine::Component*, EventID eventID) { EventDispatcher::Instance()->PostEvent(eventID, {}); }
}  // namespace EventDispatcherExtension
