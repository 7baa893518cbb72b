#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

// A 2D character made of sprite parts: a child object per bone (parented as the
// bones are) and per slot (under its bone), posed every frame from the animation
// state. A slot object shows its attachment's sprite and the slot's colour through
// the "sprite" and "color" animation bindings of whatever renderer it carries
// (by default a sprite renderer ordered by slot; makePart adds another, a UI image
// for characters in the UI), and is inactive while the slot shows nothing.
class SkeletonAnimation : public Behaviour {
public:
    ENGINE_TYPE_NAME("SkeletonAnimation")
    std::shared_ptr<SkeletonData> skeletonData;
    std::string initialSkinName;
    std::string startingAnimation;  // played looping on track 0 when initialised, if set
    bool startingLoop = true;
    float timeScale = 1.0f;
    // Adds the renderer of one part to a new slot object (none set: a sprite renderer).
    std::function<void(GameObject& slotObject)> makePart;

    // Builds the skeleton, its state and the part objects (again when overwrite, or when
    // the data changed), in the setup pose with the initial skin.
    void Initialize(bool overwrite);
    bool valid() const { return _skeleton != nullptr; }
    Skeleton* skeleton() const { return _skeleton.get(); }
    SkeletonAnimationState* state() const { return _state.get(); }
    GameObject* BoneObject(const std::string& bone) const;
    GameObject* SlotObject(const std::string& slot) const;

    // Writes the current pose to the part objects.
    void UpdateParts();

protected:
    void Awake() override;
    void Update() override;

private:
    void DestroyParts();
    std::shared_ptr<SkeletonData> _builtFrom;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<SkeletonAnimationState> _state;
    std::vector<Ref<GameObject>> _boneObjects;
    std::vector<Ref<GameObject>> _slotObjects;
};

}  // namespace engine
