#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Random.h"

// On entering its state machine, sets an int parameter to a random value from
// minValue to maxValue, both included.
class SBMRandomInt : public engine::StateMachineBehaviour {
public:
    std::string parameterName = "RandomInt";
    int minValue = 0;
    int maxValue = 1;

    void OnStateMachineEnter(engine::Animator& animator, int) override {
        animator.SetInteger(parameterName, engine::Random::Range(minValue, maxValue + 1));
    }
};
