#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"

// Raises its wired event now or after _timeDelay seconds (game time; stops with the object).
class DelayDoAction : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("DelayDoAction")
    float _timeDelay = 0.0f;
    engine::WiredEvent<> _wiredEvent;

    void DelayRaiseEvent() {
        Invoke("RaiseEvent", _timeDelay, [this] { RaiseEvent(); });
    }
    void RaiseEvent() { _wiredEvent.Invoke(); }
};
