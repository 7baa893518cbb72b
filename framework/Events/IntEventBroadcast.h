#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Events/IntEventChannelSO.h"

// Raises a fixed int on a channel; bound to buttons or animation events.
class IntEventBroadcast : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("IntEventBroadcast")
    engine::Ref<IntEventChannelSO> _event;
    int _value = 0;

    void Broadcast() {
        if (_event && _event->OnEventRaised) _event->OnEventRaised.Raise(_value);
    }
};
