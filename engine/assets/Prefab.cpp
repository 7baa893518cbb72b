/*
 * Keeps a process-wide table of named builders and turns them into live objects, at once or a
 * frame later. Both immediate forms create a root, then run the builder on it inside a build
 * scope; the delayed form waits and goes through the same path.
 */
#include "engine/assets/Prefab.h"

#include <map>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {
std::map<std::string, Prefab>& Registry() {
    static std::map<std::string, Prefab> r;
    return r;
}
}  // namespace

void Prefabs::Register(const std::string& name, std::function<void(GameObject&)> build) {
    // Replacing assigns into the existing map node, so pointers handed out by Get stay valid and
    // see the new builder.
    Registry()[name] = Prefab{name, std::move(build)};
}

const Prefab* Prefabs::Get(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.valid()) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* go = nullptr;
    {
        // The inner block ends the scope before returning, so behaviours wake on the built object.
        BuildScope scope;
        go = GameObject::Create(prefab.name, parent);
        try {
            prefab.build(*go);
        } catch (const std::exception& ex) {
            // The object is still returned, holding whatever the builder added before it threw.
            Debug::LogError("Exception while building '" + prefab.name + "': " + ex.what());
        }
    }
    return go;
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!prefab.valid()) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* go = nullptr;
    {
        BuildScope scope;
        go = GameObject::Create(prefab.name, parent);
        // Placed before building, so the builder already sees this position and rotation.
        go->transform()->set_position(position);
        go->transform()->set_rotation(rotation);
        try {
            prefab.build(*go);
        } catch (const std::exception& ex) {
            Debug::LogError("Exception while building '" + prefab.name + "': " + ex.what());
        }
    }
    return go;
}

namespace {
// Parameters are taken by value because the coroutine outlives the caller's arguments.
Task<> BuildLater(Prefab prefab, Ref<Transform> parent, bool hadParent, std::function<void(GameObject*)> done) {
    co_await NextFrame();
    // Tells a parent lost during the wait from none requested; without hadParent the copy would
    // appear at the root.
    if (hadParent && !parent) {
        if (done) done(nullptr);
        co_return;
    }
    GameObject* go = Instantiate(prefab, parent.get());
    if (done) done(go);
}
}  // namespace

void InstantiateAsync(const Prefab& prefab, Transform* parent, std::function<void(GameObject*)> done) {
    BuildLater(prefab, Ref<Transform>(parent), parent != nullptr, std::move(done)).Forget();
}

}  // namespace engine
