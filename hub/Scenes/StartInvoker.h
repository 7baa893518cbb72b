#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"

// Runs the call-backs a scene wires on it before its first frame.
class StartInvoker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("StartInvoker")
    engine::WiredEvent<> onStart;

protected:
    void Start() override { onStart.Invoke(); }
};
