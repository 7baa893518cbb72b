/*
 * Holds what one state plays and where it can go next. A state is made by
 * AnimatorStateMachine::AddState, which sets its owner and path through friendship; the other
 * fields are open to the caller. Transitions point at their destinations without owning them.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

class AnimatorStateMachine;

using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// A state of an animator controller: the clip it plays, its speed, its transitions
// and the behaviours attached to it.
class AnimatorState {
public:
    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    // Factories rather than instances: each call makes a new behaviour, so users of the same
    // controller need not share one.
    std::vector<StateMachineBehaviourFactory> behaviours;

    AnimatorTransition& AddTransition(AnimatorState* destination);
    AnimatorTransition& AddTransition(AnimatorStateMachine* destination);
    AnimatorTransition& AddExitTransition();
    template <class T>
    void AddStateMachineBehaviour(std::function<void(T&)> init = {}) {
        // The lambda keeps its own copy of init and runs it on each new instance. T must derive
        // from StateMachineBehaviour and have a default constructor.
        behaviours.push_back([init]() -> std::unique_ptr<StateMachineBehaviour> {
            auto b = std::make_unique<T>();
            if (init) init(*b);
            return b;
        });
    }

    AnimatorStateMachine* stateMachine() const { return _machine; }
    // "Layer.Machine.State".
    const std::string& fullPath() const { return _fullPath; }

private:
    friend class AnimatorStateMachine;
    friend class AnimatorController;
    AnimatorStateMachine* _machine = nullptr;
    // Stored, not computed: changing name leaves it as it was until the owning machine's SetPath
    // runs again.
    std::string _fullPath;
};

}  // namespace engine
