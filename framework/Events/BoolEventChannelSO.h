#pragma once
#include "engine/assets/Asset.h"
#include "engine/events/Multicast.h"

// A channel carrying a bool; a plain data asset without a description.
class BoolEventChannelSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("BoolEventChannelSO")
    engine::Multicast<bool> OnEventRaised;

    void RaiseEvent(bool value) {
        if (OnEventRaised) OnEventRaised.Raise(value);
    }
    // Takes every handler out of the list.
    void UnsubscribeAll() {
        if (OnEventRaised) OnEventRaised.Clear();
    }
};
