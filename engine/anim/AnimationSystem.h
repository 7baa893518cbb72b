#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;
class Animator;

// Steps every enabled Animator and legacy Animation once a frame, after LateUpdate,
// in the order they were enabled.
class AnimationSystem : public EngineSystem {
public:
    void AfterLateUpdate() override;
    int Order() const override { return 30; }
    void Add(Animation* a);
    void Remove(Animation* a);
    void Add(Animator* a);
    void Remove(Animator* a);

private:
    std::vector<Ref<Animation>> _animations;
    std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
