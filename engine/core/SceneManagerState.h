#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The scene state of one engine context (what SceneManager's statics act on).
class SceneManagerState {
public:
    SceneManagerState();
    ~SceneManagerState();

    Scene* Load(const std::string& name, LoadSceneMode mode);
    AsyncOperationPtr LoadAsync(const std::string& name, LoadSceneMode mode);
    AsyncOperationPtr UnloadAsync(Scene* scene);
    // Advances pending asynchronous operations; called at the start of each frame.
    void Tick();
    // Destroys every scene (context shutdown).
    void DestroyAll();

    std::vector<Scene*> Loaded() const;
    Scene* active() const { return _active; }
    bool SetActive(Scene* s);
    Scene* persistent();
    Scene* ByName(const std::string& name) const;
    // The scene new root objects go into.
    Scene* CreationTarget();
    Scene* building() const { return _building; }
    void MoveRoot(GameObject* go, Scene* scene);

    Multicast<Scene*, LoadSceneMode> sceneLoaded;
    Multicast<Scene*> sceneUnloaded;
    Multicast<Scene*, Scene*> activeSceneChanged;

private:
    struct Pending {
        AsyncOperationPtr op;
        std::string name;
        LoadSceneMode mode;
        bool unload = false;
        Scene* target = nullptr;
        int framesLeft = 1;
    };
    Scene* Build(const std::string& name, LoadSceneMode mode);
    void Unload(Scene* s);
    void UnloadAllButPersistent();
    void Remove(Scene* s);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::deque<Pending> _pending;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    int _nextHandle = 1;
};

}  // namespace engine
