/*
 * Combines opacity and input flags from the top of the hierarchy down, one group at a time.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

void CanvasGroup::set_alpha(float a) { _alpha = Mathf::Clamp01(a); }

// A disabled group passes the state through untouched. Two nested groups of alpha 0.5 give 0.25;
// if the inner one ignores its parents, the result is 0.5.
CanvasGroup::State CanvasGroup::Fold(State s) const {
    if (!enabled()) return s;
    if (ignoreParentGroups) s = State{};
    s.alpha *= _alpha;
    s.interactable = s.interactable && interactable;
    s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts;
    return s;
}

CanvasGroup::State CanvasGroup::Apply(const GameObject* go, State s) {
    for (auto& c : go->components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->IsAlive()) s = g->Fold(s);
    return s;
}

CanvasGroup::State CanvasGroup::Evaluate(const GameObject* go) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = go; g; g = g->parent()) chain.push_back(g);
    State s;
    // Runs from the topmost object down, so ignoreParentGroups discards just what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(*it, s);
    return s;
}

}  // namespace engine
