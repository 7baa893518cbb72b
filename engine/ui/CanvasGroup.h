#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Opacity and input of a whole UI sub-tree. Alphas multiply down the hierarchy;
// a group that does not block ray casts lets pointers through everything under
// it; a group that is not interactable disables the widgets under it.
// A sub-tree whose combined alpha is 0 is hidden and takes no pointer either.
// ignoreParentGroups makes a group start afresh, ignoring the groups above it.
class CanvasGroup : public UIBehaviour {
public:
    ENGINE_TYPE_NAME("CanvasGroup")
    Role role() const override { return Role::CanvasGroup; }

    float alpha() const { return _alpha; }
    void set_alpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of the enabled groups on an object and above it.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Evaluate(const GameObject* go);
    // Folds this object's groups into the state handed down from its parent.
    static State Apply(const GameObject* go, State parent);
    // Folds this group (when enabled) into the state handed down to it.
    State Fold(State parent) const;

private:
    float _alpha = 1.0f;
};

}  // namespace engine
