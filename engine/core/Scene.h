#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name, a handle and its root objects.
class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
    ~Scene();

    const std::string& name() const { return _name; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }
    bool IsValid() const { return _handle != 0; }
    int buildIndex() const { return _buildIndex; }
    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Creates a root object in this scene.
    GameObject* CreateGameObject(const std::string& name);

private:
    friend class GameObject;
    friend class SceneManagerState;
    friend class SceneManager;
    friend class DestroyQueue;
    friend class Engine;
    std::string _name;
    int _handle;
    int _buildIndex = -1;
    bool _loaded = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
