/*
 * Relays a float from a channel asset to a wired event, subscribing on enable and unsubscribing on
 * disable.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "framework/Events/FloatEventChannelSO.h"

// Turns a float channel into the scene's wired event while enabled.
class FloatEventListener : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("FloatEventListener")
    engine::Ref<FloatEventChannelSO> _channel;
    engine::WiredEvent<float> OnEventRaised;

    void Respond(float value) { OnEventRaised.Invoke(value); }

protected:
    void OnEnable() override {
        if (_channel) _channel->OnEventRaised.Add(this, &FloatEventListener::Respond);
    }
    // Owner and member must match those given to Add, since the pair identifies the subscription
    // to remove.
    void OnDisable() override {
        if (_channel) _channel->OnEventRaised.Remove(this, &FloatEventListener::Respond);
    }
};
