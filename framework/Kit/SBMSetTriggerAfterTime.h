#pragma once
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

// On entering its state machine, sets a trigger after a random wait between
// _time.x and _time.y seconds (game time); leaving the machine cancels the wait.
class SBMSetTriggerAfterTime : public engine::StateMachineBehaviour {
public:
    std::string _paramaterName;
    engine::Vector2 _time{1, 2};

    ~SBMSetTriggerAfterTime() override;
    void OnStateMachineEnter(engine::Animator& animator, int) override;
    void OnStateMachineExit(engine::Animator& animator, int) override;

private:
    void Cancel();
    engine::TweenPtr _tween;
};
