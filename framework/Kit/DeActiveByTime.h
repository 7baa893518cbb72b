#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"

// Each time it is enabled, deactivates its own object after _timeHide seconds (game time).
class DeActiveByTime : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("DeActiveByTime")
    float _timeHide = 0.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine IE_Hide();
};
