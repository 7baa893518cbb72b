/*
 * Pools effect objects per kind: OnCreate fills a list for each, PlayEffect takes an inactive copy
 * from it or adds one, and hiding makes a copy inactive and so free again. A copy's active flag is
 * the only record of whether it is in use.
 */
#include "framework/Manager/EffectManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace {
const char* KindName(TypeEffect t) {
    switch (t) {
        case TypeEffect::Eff_SugarCollisionWater: return "Eff_SugarCollisionWater";
        case TypeEffect::Eff_EatHulu: return "Eff_EatHulu";
        case TypeEffect::Eff_AddFirstHuluToStick: return "Eff_AddFirstHuluToStick";
        case TypeEffect::Eff_AddOtherHuluToStick: return "Eff_AddOtherHuluToStick";
    }
    return "?";
}
}  // namespace

void EffectManager::OnCreate() {
    Singleton::OnCreate();
    for (auto& e : _effects) {
        // Entries of the same kind share one list. A CountInit of 0 still creates the list, but an
        // empty one.
        auto& list = _mapper[e.Type];
        for (int i = 0; i < e.CountInit; ++i) {
            engine::GameObject* go = engine::Instantiate(e.Obj, transform());
            if (!go) continue;
            list.emplace_back(go);
            go->SetActive(false);
        }
    }
}

engine::GameObject* EffectManager::PlayEffect(TypeEffect type, engine::Vector3 position, float time) {
    auto it = _mapper.find(type);
    // An empty list counts as not set up, so a kind with no ready copies is refused here and does
    // not grow.
    if (it == _mapper.end() || it->second.empty()) {
        engine::Debug::LogWarning(fmt::format("No effect object is set for {}", KindName(type)));
        return nullptr;
    }
    auto& list = it->second;
    engine::GameObject* chosen = nullptr;
    // Takes the first free copy and passes over references whose object is gone.
    for (auto& r : list)
        if (r && !r->activeSelf()) {
            chosen = r.get();
            break;
        }
    if (chosen) {
        chosen->transform()->set_position(position);
        chosen->SetActive(true);
    } else {
        // Every copy is in use, so the pool grows: with two copies both showing, a third call adds
        // a third, which stays in the list for reuse.
        engine::Debug::LogWarning(fmt::format("PLEASE ADD MORE POOL: {}", KindName(type)));
        const EffectObject* source = nullptr;
        for (auto& e : _effects)
            if (e.Type == type) source = &e;
        if (!source) return nullptr;
        chosen = engine::Instantiate(source->Obj, transform());
        if (!chosen) return nullptr;
        chosen->transform()->set_position(position);
        list.emplace_back(chosen);
    }
    // A time of 0 sets no timer, and the effect stays until something hides it.
    if (time != 0.0f) {
        engine::Ref<engine::GameObject> target(chosen);
        Invoke("HideEffect", time, [target] {
            if (target) target->SetActive(false);
        });
    }
    return chosen;
}

void EffectManager::HideEffectOne(TypeEffect type) {
    auto it = _mapper.find(type);
    if (it == _mapper.end()) return;
    for (auto& r : it->second)
        if (r && r->activeSelf()) r->SetActive(false);
}

void EffectManager::HideEffectAll() {
    for (auto& [type, list] : _mapper)
        for (auto& r : list)
            if (r) r->SetActive(false);
}

// Counts the list's entries, shown or hidden, and 0 for a kind without a list.
size_t EffectManager::CountOf(TypeEffect type) const {
    auto it = _mapper.find(type);
    return it == _mapper.end() ? 0 : it->second.size();
}
