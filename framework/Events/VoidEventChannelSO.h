#pragma once
#include "engine/events/Multicast.h"
#include "framework/Events/EventChannelBaseSO.h"

// A channel without payload; the game-state events travel on it.
class VoidEventChannelSO : public EventChannelBaseSO {
public:
    ENGINE_TYPE_NAME("VoidEventChannelSO")
    engine::Multicast<> OnEventRaised;

    void RaiseEvent() {
        if (OnEventRaised) OnEventRaised.Raise();
    }
};
