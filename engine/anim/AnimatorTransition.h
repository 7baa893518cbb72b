#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

class AnimatorState;
class AnimatorStateMachine;

// A way out of a state (or from any state, or from a machine's entry): where to, when
// (all conditions hold, and with an exit time the state's normalised time just passed
// it), and how (a cross-fade of duration, in seconds or in units of the source
// state's length; 0 switches at once). A transition without conditions needs an exit time.
struct AnimatorTransition {
    AnimatorState* destinationState = nullptr;
    AnimatorStateMachine* destinationStateMachine = nullptr;  // entered through its entry
    bool isExit = false;  // leaves the state's machine
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool hasFixedDuration = true;
    float offset = 0.0f;  // normalised start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorTransition& AddCondition(AnimatorConditionMode mode, float threshold, const std::string& parameter) {
        conditions.push_back(AnimatorCondition{mode, parameter, threshold});
        return *this;
    }
};

}  // namespace engine
