/*
 * Tracks handed-out copies in one static list and idle copies in a map keyed by prefab name. Spawn
 * moves a copy from idle to spawned and Despawn moves it back, so prefabs that share a name share
 * their copies. Both sides hold Refs, which read as empty once the object is destroyed.
 */
#include "hub/SceneKits/TemplatePool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Varnel {

std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>& TemplatePool::Idle() {
    static std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> idle;
    return idle;
}

std::vector<TemplatePool::Entry>& TemplatePool::Spawned() {
    static std::vector<Entry> spawned;
    return spawned;
}

engine::GameObject* TemplatePool::Spawn(const engine::Prefab& prefab, engine::Vector3 position,
                                        engine::Quaternion rotation) {
    if (!prefab.valid()) return nullptr;
    auto& spawned = Spawned();
    spawned.erase(std::remove_if(spawned.begin(), spawned.end(), [](const Entry& e) { return !e.go; }),
                  spawned.end());
    auto& idle = Idle()[prefab.name];
    engine::GameObject* go = nullptr;
    // Takes the newest idle copy first; destroyed ones come out as null and are discarded until a
    // live one turns up or the list is empty.
    while (!idle.empty() && !go) {
        go = idle.back().get();
        idle.pop_back();
    }
    if (go) {
        go->transform()->set_position(position);
        go->transform()->set_rotation(rotation);
        go->SetActive(true);
    } else {
        go = engine::Instantiate(prefab, position, rotation);
    }
    if (go) spawned.push_back({engine::Ref<engine::GameObject>(go), prefab.name});
    return go;
}

void TemplatePool::Despawn(engine::GameObject* go) {
    if (!go) return;
    auto& spawned = Spawned();
    auto it = std::find_if(spawned.begin(), spawned.end(), [go](const Entry& e) { return e.go.get() == go; });
    if (it == spawned.end()) return;  // not one of ours, or already idle
    // The name is copied before erase destroys the entry that holds it.
    std::string name = it->prefab;
    spawned.erase(it);
    go->SetActive(false);
    Idle()[name].push_back(engine::Ref<engine::GameObject>(go));
}

void TemplatePool::Despawn(engine::GameObject* go, float delay) {
    if (!go) return;
    engine::Ref<engine::GameObject> ref(go);
    // The timer captures a Ref, not the raw pointer, so a destroyed copy resolves to null and
    // Despawn returns.
    auto timer = engine::Tweens::DelayedCall(delay, [ref] { Despawn(ref.get()); }, false);
    timer->SetLink(go);
}

size_t TemplatePool::IdleCount(const std::string& prefabName) {
    auto& idle = Idle()[prefabName];
    return static_cast<size_t>(std::count_if(idle.begin(), idle.end(), [](const auto& r) { return bool(r); }));
}

}  // namespace Varnel
