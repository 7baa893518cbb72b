#pragma once
#include <any>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "framework/ObserverPattern/EventID.h"

// The older id-keyed observer layer: one dispatcher per run, made on first use.
class EventDispatcher : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("EventDispatcher")
    using Callback = engine::Multicast<std::any>::Fn;

    // The dispatcher, created on a new object "Singleton - EventDispatcher" when none exists.
    static EventDispatcher* Instance();
    static bool HasInstance();

    // Appends the call-back under the id; the key removes it again.
    engine::HandlerKey RegisterListener(EventID eventID, Callback callback);
    void RegisterListener(EventID eventID, engine::HandlerKey key, Callback callback);
    void RemoveListener(EventID eventID, const engine::HandlerKey& key);
    void PostEvent(EventID eventID, std::any param = {});
    void ClearAllListener();

    // Whether the id has an entry (possibly empty).
    bool HasEntry(EventID eventID) const { return _listeners.count(eventID) > 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<EventDispatcher> s_instance;
    std::map<EventID, engine::Multicast<std::any>> _listeners;
};
