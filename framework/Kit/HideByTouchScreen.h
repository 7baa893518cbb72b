#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"

// Hides its object at the first press of the screen once _timeCheckAfterEnable seconds
// have passed since it was enabled.
class HideByTouchScreen : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("HideByTouchScreen")
    engine::WiredEvent<> _onHide;
    float _timeCheckAfterEnable = 1.5f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _timeActive = 0.0f;
};
