/*
 * Builds the data an animator runs: parameters with unique names, and layers that each own a state
 * machine. Create adds the first layer at once because root() reads the front layer without a
 * check.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

std::shared_ptr<AnimatorController> AnimatorController::Create(const std::string& name) {
    auto c = std::make_shared<AnimatorController>();
    c->set_name(name);
    c->AddLayer("Base Layer");
    return c;
}

void AnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    AddParameter(p);
}

void AnimatorController::AddParameter(AnimatorControllerParameter p) {
    for (auto& q : _parameters)
        if (q.name == p.name) {
            // A repeated name replaces the whole parameter, type and defaults included, and keeps
            // its position in the list.
            q = p;
            return;
        }
    _parameters.push_back(std::move(p));
}

AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& name) {
    AnimatorControllerLayer l;
    l.name = name;
    l.stateMachine = std::make_unique<AnimatorStateMachine>();
    l.stateMachine->name = name;
    // The layer name becomes the first part of each path below it, so a state Run added later gets
    // "Base Layer.Run".
    l.stateMachine->SetPath(name);
    _layers.push_back(std::move(l));
    // The reference lasts until the next AddLayer, which may move the layers; the state machine
    // itself stays put behind its pointer.
    return _layers.back();
}

}  // namespace engine
