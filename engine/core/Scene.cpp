/*
 * Lists a scene's roots and creates new ones in it.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Defined here because destroying the owned roots needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    // A snapshot, so callers may move or destroy roots while looping.
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

GameObject* Scene::CreateGameObject(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // Creation chooses the scene itself, so the object is moved if it landed elsewhere.
    if (go->scene() != this) SceneManager::MoveGameObjectToScene(go, this);
    return go;
}

}  // namespace engine
