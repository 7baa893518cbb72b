#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/events/Multicast.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

// Named scenes: builders registered at start-up, loaded single or additively,
// synchronously or asynchronously (progress, activation gate), and unloaded.
class SceneManager {
public:
    // Registers (or replaces) a scene builder under a name; process-wide.
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    // Loads now: the builder runs, then Awake/OnEnable of its objects.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(const std::string& name);
    static AsyncOperationPtr UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneAt(int index);
    static int sceneCount();
    static std::vector<Scene*> LoadedScenes();
    // The scene that holds objects kept across loads.
    static Scene* PersistentScene();
    static void MoveGameObjectToScene(GameObject* go, Scene* scene);

    static Multicast<Scene*, LoadSceneMode>& sceneLoaded();
    static Multicast<Scene*>& sceneUnloaded();
    static Multicast<Scene*, Scene*>& activeSceneChanged();
};

// Every object of type T in the loaded scenes (active objects only unless asked).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (auto* p = root->GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
}

}  // namespace engine
