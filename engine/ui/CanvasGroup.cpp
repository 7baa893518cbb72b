#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

void CanvasGroup::set_alpha(float a) { _alpha = Mathf::Clamp01(a); }

CanvasGroup::State CanvasGroup::Apply(const GameObject* go, State s) {
    for (auto& c : go->components()) {
        auto* g = dynamic_cast<CanvasGroup*>(c.get());
        if (!g || !g->enabled() || g->gameObject()->destroyRequested()) continue;
        if (g->ignoreParentGroups) s = State{};
        s.alpha *= g->_alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
    return s;
}

CanvasGroup::State CanvasGroup::Evaluate(const GameObject* go) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = go; g; g = g->parent()) chain.push_back(g);
    State s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(*it, s);
    return s;
}

}  // namespace engine
