#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// An object template: a named builder that fills a new root object with its
// components and children, as an editor template would.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
    bool valid() const { return static_cast<bool>(build); }
};

class Prefabs {
public:
    // Registers (or replaces) a template under its name; process-wide.
    static void Register(const std::string& name, std::function<void(GameObject&)> build);
    static const Prefab* Get(const std::string& name);
};

// Makes a copy of the template under the parent; its behaviours wake once it is built.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Builds the copy on the next frame and hands it to the call-back.
void InstantiateAsync(const Prefab& prefab, Transform* parent, std::function<void(GameObject*)> done);

}  // namespace engine
