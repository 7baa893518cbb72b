#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"

namespace engine {

// A graph of states and nested state machines. Entering it (through its entry) takes
// the first entry transition whose conditions hold, else the default state. The
// any-state transitions of a layer's top machine apply to every state of the layer.
class AnimatorStateMachine {
public:
    std::string name;
    AnimatorState* defaultState = nullptr;
    std::vector<AnimatorTransition> entryTransitions;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::vector<StateMachineBehaviourFactory> behaviours;

    AnimatorState* AddState(const std::string& stateName);
    AnimatorStateMachine* AddStateMachine(const std::string& machineName);
    AnimatorTransition& AddEntryTransition(AnimatorState* destination);
    AnimatorTransition& AddEntryTransition(AnimatorStateMachine* destination);
    AnimatorTransition& AddAnyStateTransition(AnimatorState* destination);
    template <class T>
    void AddStateMachineBehaviour(std::function<void(T&)> init = {}) {
        behaviours.push_back([init]() -> std::unique_ptr<StateMachineBehaviour> {
            auto b = std::make_unique<T>();
            if (init) init(*b);
            return b;
        });
    }

    const std::vector<std::unique_ptr<AnimatorState>>& states() const { return _states; }
    const std::vector<std::unique_ptr<AnimatorStateMachine>>& stateMachines() const { return _machines; }
    AnimatorStateMachine* parent() const { return _parent; }
    const std::string& fullPath() const { return _fullPath; }
    // A state of this machine or below, by short name or full path.
    AnimatorState* FindState(const std::string& nameOrPath) const;

private:
    friend class AnimatorController;
    void SetPath(const std::string& path);
    AnimatorStateMachine* _parent = nullptr;
    std::string _fullPath;
    std::vector<std::unique_ptr<AnimatorState>> _states;
    std::vector<std::unique_ptr<AnimatorStateMachine>> _machines;
};

}  // namespace engine
