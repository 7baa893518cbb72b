/*
 * Relays a channel's raise to the wired event while enabled.
 */
#include "framework/Events/VoidEventListener.h"

#include "engine/core/Debug.h"

void VoidEventListener::OnEnable() {
    if (_channel) _channel->OnEventRaised.Add(this, &VoidEventListener::Respond);
}

void VoidEventListener::OnDisable() {
    if (_channel) _channel->OnEventRaised.Remove(this, &VoidEventListener::Respond);
}

void VoidEventListener::Respond() {
    OnEventRaised.Invoke();
    // Logged after the wired event's handlers have been invoked.
    if (debug && _channel) engine::Debug::Log(_channel->name() + ": Raised");
}
