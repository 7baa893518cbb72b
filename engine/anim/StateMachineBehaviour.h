#pragma once

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to an animator state or state machine. Every animator gets its own
// instances. State calls come with the state's info; machine calls when the machine
// is entered (before its entry picks a state) or left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/) {}
};

}  // namespace engine
