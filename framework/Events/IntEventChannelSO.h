/*
 * Hands an int from whoever raises it to the channel's subscribers; with none subscribed, a raise
 * does nothing.
 */
#pragma once
#include "engine/events/Multicast.h"
#include "framework/Events/EventChannelBaseSO.h"

// A channel carrying an int.
class IntEventChannelSO : public EventChannelBaseSO {
public:
    ENGINE_TYPE_NAME("IntEventChannelSO")
    engine::Multicast<int> OnEventRaised;

    void RaiseEvent(int value) {
        if (OnEventRaised) OnEventRaised.Raise(value);
    }
};
