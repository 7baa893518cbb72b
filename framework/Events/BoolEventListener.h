/*
 * Relays the channel's values to OnEventRaised by adding Respond on enable and removing it on
 * disable. Values raised while it is disabled are not delivered later, and without a channel it
 * does nothing.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "framework/Events/BoolEventChannelSO.h"

// Turns a bool channel into the scene's wired event while enabled.
class BoolEventListener : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("BoolEventListener")
    engine::Ref<BoolEventChannelSO> _channel;
    engine::WiredEvent<bool> OnEventRaised;

    void Respond(bool value) { OnEventRaised.Invoke(value); }

protected:
    void OnEnable() override {
        if (_channel) _channel->OnEventRaised.Add(this, &BoolEventListener::Respond);
    }
    void OnDisable() override {
        if (_channel) _channel->OnEventRaised.Remove(this, &BoolEventListener::Respond);
    }
};
