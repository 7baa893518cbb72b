/*
 * Connects each record to the dispatcher on enable, under a fresh key, and uses that key to
 * disconnect it on disable.
 */
#include "framework/ObserverPattern/EventListener.h"

#include "framework/ObserverPattern/EventDispatcher.h"

void EventListener::OnEnable() {
    for (auto& info : _eventListenerInfos) {
        info._actionRef = engine::HandlerKey::Unique();
        // The call-back holds the address of the vector element, so the record list must not grow,
        // shrink or be reordered while this component is enabled.
        EventListenerInfo* p = &info;
        EventDispatcher::Instance()->RegisterListener(info._eventID, info._actionRef,
                                                      [p](std::any) { p->_wiredEvent.Invoke(); });
    }
}

void EventListener::OnDisable() {
    // When the dispatcher is already gone, for example during shutdown, Instance() would create a
    // new one just to remove nothing.
    if (!EventDispatcher::HasInstance()) return;
    for (auto& info : _eventListenerInfos) EventDispatcher::Instance()->RemoveListener(info._eventID, info._actionRef);
}

void EventListener::RaiseAction() {
    for (auto& info : _eventListenerInfos) info._wiredEvent.Invoke();
}
