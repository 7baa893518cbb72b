#pragma once
#include "engine/events/Multicast.h"
#include "framework/Events/EventChannelBaseSO.h"

// A channel carrying a float (the volume settings travel on it).
class FloatEventChannelSO : public EventChannelBaseSO {
public:
    ENGINE_TYPE_NAME("FloatEventChannelSO")
    engine::Multicast<float> OnEventRaised;

    void RaiseEvent(float value) {
        if (OnEventRaised) OnEventRaised.Raise(value);
    }
};
