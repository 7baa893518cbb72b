/*
 * Builds and searches a tree in which each machine owns its states and nested machines. Both are
 * held by unique_ptr, so the raw pointers handed out stay valid while the lists grow. Paths are
 * stored in every node and pushed down by SetPath, whereas transitions are plain list entries
 * whose references last only until the next one is added to that list.
 */
#include "engine/anim/AnimatorStateMachine.h"

namespace engine {

void AnimatorStateMachine::SetPath(const std::string& path) {
    _fullPath = path;
    for (auto& s : _states) s->_fullPath = _fullPath + "." + s->name;
    // Recursion renews the whole subtree: with path "Base Layer", a machine Move holding Run ends
    // up with "Base Layer.Move.Run".
    for (auto& m : _machines) m->SetPath(_fullPath + "." + m->name);
}

AnimatorState* AnimatorStateMachine::AddState(const std::string& stateName) {
    auto s = std::make_unique<AnimatorState>();
    s->name = stateName;
    s->_machine = this;
    s->_fullPath = _fullPath + "." + stateName;
    _states.push_back(std::move(s));
    AnimatorState* raw = _states.back().get();
    // The first state added becomes the default, unless one was chosen before; states of nested
    // machines do not count.
    if (!defaultState) defaultState = raw;
    return raw;
}

AnimatorStateMachine* AnimatorStateMachine::AddStateMachine(const std::string& machineName) {
    auto m = std::make_unique<AnimatorStateMachine>();
    m->name = machineName;
    m->_parent = this;
    // Built from the parent's current path, so a later change to that path must go through the
    // parent's SetPath.
    m->SetPath(_fullPath + "." + machineName);
    _machines.push_back(std::move(m));
    return _machines.back().get();
}

AnimatorTransition& AnimatorStateMachine::AddEntryTransition(AnimatorState* destination) {
    AnimatorTransition t;
    t.destinationState = destination;
    entryTransitions.push_back(t);
    return entryTransitions.back();
}

AnimatorTransition& AnimatorStateMachine::AddEntryTransition(AnimatorStateMachine* destination) {
    AnimatorTransition t;
    t.destinationStateMachine = destination;
    entryTransitions.push_back(t);
    return entryTransitions.back();
}

AnimatorTransition& AnimatorStateMachine::AddAnyStateTransition(AnimatorState* destination) {
    AnimatorTransition t;
    t.destinationState = destination;
    anyStateTransitions.push_back(t);
    return anyStateTransitions.back();
}

// Own states come before nested ones, and machines are searched depth first in the order added.
// With a repeated short name the first match wins; the full path tells states in different
// machines apart.
AnimatorState* AnimatorStateMachine::FindState(const std::string& n) const {
    for (auto& s : _states)
        if (s->name == n || s->fullPath() == n) return s.get();
    for (auto& m : _machines)
        if (AnimatorState* s = m->FindState(n)) return s;
    return nullptr;
}

}  // namespace engine
