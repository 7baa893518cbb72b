#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "framework/Events/IntEventChannelSO.h"

// The wired event of an int listener, a type of its own.
class IntEvent : public engine::WiredEvent<int> {};

// Turns an int channel into the scene's wired event while enabled.
class IntEventListener : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("IntEventListener")
    engine::Ref<IntEventChannelSO> _channel;
    IntEvent OnEventRaised;

    void Respond(int value) { OnEventRaised.Invoke(value); }

protected:
    void OnEnable() override {
        if (_channel) _channel->OnEventRaised.Add(this, &IntEventListener::Respond);
    }
    void OnDisable() override {
        if (_channel) _channel->OnEventRaised.Remove(this, &IntEventListener::Respond);
    }
};
