#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"
#include "framework/ObserverPattern/EventID.h"

// One id and the wired event that answers it.
struct EventListenerInfo {
    EventID _eventID = EventID::None;
    engine::WiredEvent<> _wiredEvent;
    engine::HandlerKey _actionRef;
};

// Answers dispatcher ids with wired events while enabled.
class EventListener : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("EventListener")
    std::vector<EventListenerInfo> _eventListenerInfos;

    // Invokes the wired event of every record at once.
    void RaiseAction();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
