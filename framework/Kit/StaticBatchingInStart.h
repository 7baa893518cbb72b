#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"

// When it starts, combines the static geometry under its object after _delayStart seconds of real time.
class StaticBatchingInStart : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("StaticBatchingInStart")
    float _delayStart = 0.0f;

protected:
    void Start() override { StartCoroutine(IE_Combine()); }

private:
    engine::Routine IE_Combine();
};
