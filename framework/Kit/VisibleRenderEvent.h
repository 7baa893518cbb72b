#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"

// Raises an event when its renderer comes into a camera's view and when it leaves every view.
class VisibleRenderEvent : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("VisibleRenderEvent")
    engine::WiredEvent<> _eventOnVisible;
    engine::WiredEvent<> _eventOnInvisible;

protected:
    void OnBecameVisible() override { _eventOnVisible.Invoke(); }
    void OnBecameInvisible() override { _eventOnInvisible.Invoke(); }
};
