/*
 * Holds destruction requests until their time comes, then takes objects apart in stages: disable,
 * destroy hooks, dead handles, freed memory. Request merges or appends items, and Flush moves the
 * due ones out and hands them to DestroyNow, which picks the tree or component path by type. Each
 * item shares the object's life record, so a stale raw pointer is recognised before it is
 * dereferenced.
 */
#include "engine/core/DestroyQueue.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

void DestroyQueue::Request(Object* obj, double at) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // A request already due sets the flag now, so lookups and wakes skip the object before
        // Flush; a delayed one stays usable until then.
        if (at <= Engine::Current().time().time) go->_destroyRequested = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (at <= Engine::Current().time().time) c->_destroyRequested = true;
    }
    // The address alone is not enough: a new object may reuse a dead one's memory.
    for (auto& it : _items)
        if (it.obj == obj && it.life->object) {
            // The earliest time wins: requests for 5.0 and then 3.0 leave 3.0.
            it.at = std::min(it.at, at);
            return;
        }
    _items.push_back(Item{obj, at, obj->life()});
}

void DestroyQueue::Flush(double now) {
    // The cap ends endless chains of requests; leftovers wait for the next Flush.
    for (int guard = 0; guard < 64 && !_items.empty(); ++guard) {
        std::vector<Item> due;
        for (size_t i = 0; i < _items.size();) {
            if (_items[i].at <= now) {
                // Due items are moved out first, because hooks run by DestroyNow may call Request
                // and grow _items.
                due.push_back(_items[i]);
                _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        if (due.empty()) return;
        for (auto& it : due)
            if (it.life->object) DestroyNow(it.obj);
    }
}

void DestroyQueue::DestroyNow(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectTree(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponent(c);
    }
}

void DestroyQueue::DestroyGameObjectTree(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    // Own copy of the record, readable even if a hook frees the object.
    auto life = go->life();
    go->_destroyRequested = true;
    // Deactivate: OnDisable for everything that was enabled.
    if (go->_activeInHierarchy) go->PropagateActive(false);
    if (!life->object) return;
    // OnDestroy for every behaviour of the tree, parents first.
    std::vector<Ref<Behaviour>> behaviours;
    go->ForEachInTree([&](GameObject& g) {
        g._destroyRequested = true;
        for (auto& c : g._components)
            if (c->IsBehaviour()) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    });
    for (auto& b : behaviours)
        if (b) b->RunDestroy();
    if (!life->object) return;
    // Handles see the tree as gone before memory is released.
    go->ForEachInTree([](GameObject& g) {
        g.KillLife();
        for (auto& c : g._components) c->KillLife();
    });
    // Unlinked first, so the owner's list holds no entry for the object while its destructor runs.
    std::unique_ptr<GameObject> self = go->DetachFromOwner();
    self.reset();
}

void DestroyQueue::DestroyComponent(Component* c) {
    GameObject* go = c->gameObject();
    if (!go) return;
    if (c == go->transform()) return;
    c->_destroyRequested = true;
    if (c->IsBehaviour()) static_cast<Behaviour*>(c)->RunDestroy();
    // The hook may itself have destroyed the component.
    if (!c->IsAlive()) return;
    c->KillLife();
    auto& comps = go->_components;
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

void DestroyQueue::DestroySceneObjects(Scene* s) {
    auto roots = s->GetRootGameObjects();
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) DestroyGameObjectTree(r.get());
}

}  // namespace engine
