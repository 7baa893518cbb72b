#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named object in a scene: tag, layer, active flag, a Transform and components.
// It owns its children; the scene owns its root objects.
class GameObject : public Object {
public:
    ENGINE_TYPE_NAME("GameObject")
    ~GameObject() override;

    // A new object in the scene being built (inside a scene builder or prefab),
    // else under the parent, else in the active scene.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    static GameObject* Create(const std::string& name, GameObject* parent) {
        return Create(name, parent ? parent->transform() : nullptr);
    }

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    const std::string& tag() const { return _tag; }
    void set_tag(std::string t) { _tag = std::move(t); }
    bool CompareTag(const std::string& t) const { return _tag == t; }
    int layer() const { return _layer; }
    void set_layer(int l) { _layer = l; }
    void SetLayerRecursively(int l);

    // Adds a component. Outside a build it wakes at once when the object is active
    // (Awake, then OnEnable); init runs before that, to wire fields.
    template <class T, class Init>
    T* AddComponent(Init&& init) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>();
        T* raw = c.get();
        init(*raw);
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    // Replaces the Transform with a subclass (RectTransform), keeping its values.
    template <class T>
    T* ReplaceTransform() {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        SwapTransform(std::move(t));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyRequested)
                if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyRequested)
                if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* p = GetComponent<T>()) return p;
        for (auto& ch : _children)
            if (auto* p = ch->GetComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->_parent) {
            if (!includeInactive && !g->_activeInHierarchy) continue;
            if (auto* p = g->GetComponent<T>()) return p;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Hierarchy (Transform exposes it under the usual names).
    GameObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

    // Active objects only.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    bool destroyRequested() const { return _destroyRequested; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManagerState;
    friend class DestroyQueue;
    friend class Behaviour;
    friend void DontDestroyOnLoad(Object*);
    friend class Engine;
    friend class BuildScope;
    GameObject();
    static void WakeBehaviour(Behaviour* b);

public:
    // True inside a BuildScope (wakes are deferred).
    static bool IsBuilding();

private:

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (!c->_destroyRequested)
                if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        for (auto& ch : _children) ch->template CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> c);
    void SwapTransform(std::unique_ptr<Transform> t);
    void PropagateActive(bool parentActive);
    void SetParentObject(GameObject* newParent, int index = -1);
    void MoveToScene(Scene* s);
    std::unique_ptr<GameObject> DetachFromOwner();
    void ForEachInTree(const std::function<void(GameObject&)>& f);

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
};

// Component helpers that need GameObject.
inline Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

// Destroys an object at the end of the frame (after a delay in game time if given).
// Destroying a game object destroys its children and components.
void Destroy(Object* obj, float delay = 0.0f);
// Destroys at once; for engine internals and tests.
void DestroyImmediate(Object* obj);
// Keeps a root object (or the root of the component's object) across scene loads.
void DontDestroyOnLoad(Object* obj);

// Every object creation inside this scope defers Awake/OnEnable to its end,
// so builders can wire fields first (scene builders and prefabs use it).
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
