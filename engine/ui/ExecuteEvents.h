#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class PointerEventData;

// Delivers an event to the handlers on objects: only enabled behaviours on
// active objects take it; a handler that destroys objects on the way is safe.
class ExecuteEvents {
public:
    // Calls every handler of type H on the object; true if there was one.
    template <class H>
    static bool Execute(GameObject* go, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
        if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
        std::vector<Ref<Component>> found;
        for (auto& c : go->components())
            if (Accepts<H>(c.get())) found.emplace_back(c.get());
        for (auto& ref : found) {
            Component* c = ref.get();
            if (!c || !Accepts<H>(c)) continue;
            (dynamic_cast<H*>(c)->*fn)(data);
        }
        return !found.empty();
    }

    // The nearest object from go upwards with a handler of type H, or none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->parent())
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }

    // Delivers to the nearest handler from go upwards; returns the object that took it.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, data, fn);
        return target;
    }

    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (Accepts<H>(c.get())) return true;
        return false;
    }

private:
    template <class H>
    static bool Accepts(Component* c) {
        if (!c->IsAlive() || !dynamic_cast<H*>(c)) return false;
        auto* go = c->gameObject();
        if (!go || !go->activeInHierarchy() || go->destroyRequested()) return false;
        if (c->IsBehaviour() && !static_cast<Behaviour*>(c)->isActiveAndEnabled()) return false;
        return true;
    }
};

}  // namespace engine
