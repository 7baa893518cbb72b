#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/assets/Asset.h"

namespace engine {

// One layer of a controller: its state machine and weight. Later layers override
// earlier ones on the properties they animate, by their weight.
struct AnimatorControllerLayer {
    std::string name;
    std::unique_ptr<AnimatorStateMachine> stateMachine;
    float defaultWeight = 1.0f;
};

// The state machines and parameters an Animator runs; shared by every animator that uses it.
class AnimatorController : public Asset {
public:
    ENGINE_TYPE_NAME("AnimatorController")
    // A controller with one layer, "Base Layer".
    static std::shared_ptr<AnimatorController> Create(const std::string& name);

    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    void AddParameter(AnimatorControllerParameter p);
    AnimatorControllerLayer& AddLayer(const std::string& name);
    const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }
    std::vector<AnimatorControllerLayer>& layers() { return _layers; }
    const std::vector<AnimatorControllerLayer>& layers() const { return _layers; }
    // The base layer's state machine.
    AnimatorStateMachine& root() { return *_layers.front().stateMachine; }

private:
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimatorControllerLayer> _layers;
};

}  // namespace engine
