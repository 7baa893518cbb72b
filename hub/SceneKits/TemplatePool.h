#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Varnel {

// Copies of object templates kept for reuse, by template name: Spawn hands out an
// idle copy (or makes one) active at a pose; Despawn deactivates it for the next
// Spawn. Copies destroyed with their scene are forgotten.
class TemplatePool {
public:
    static engine::GameObject* Spawn(const engine::Prefab& prefab, engine::Vector3 position,
                                     engine::Quaternion rotation);
    static void Despawn(engine::GameObject* go);
    // Deactivates the copy after seconds of game time (the timer dies with the copy).
    static void Despawn(engine::GameObject* go, float delay);
    static size_t IdleCount(const std::string& prefabName);

private:
    struct Entry {
        engine::Ref<engine::GameObject> go;
        std::string prefab;
    };
    static std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>& Idle();
    static std::vector<Entry>& Spawned();
};

}  // namespace Varnel
