/*
 * Appends transitions to a state, towards another state, into a state machine or out of the
 * enclosing one, and hands each back so that the caller can fill in conditions and timing. The
 * returned reference may dangle after the next transition is added to the same state, so finish
 * one before adding another.
 */
#include "engine/anim/AnimatorState.h"

#include "engine/anim/AnimatorStateMachine.h"

namespace engine {

AnimatorTransition& AnimatorState::AddTransition(AnimatorState* destination) {
    AnimatorTransition t;
    t.destinationState = destination;
    transitions.push_back(t);
    return transitions.back();
}

AnimatorTransition& AnimatorState::AddTransition(AnimatorStateMachine* destination) {
    AnimatorTransition t;
    t.destinationStateMachine = destination;
    transitions.push_back(t);
    return transitions.back();
}

AnimatorTransition& AnimatorState::AddExitTransition() {
    AnimatorTransition t;
    t.isExit = true;
    transitions.push_back(t);
    return transitions.back();
}

}  // namespace engine
