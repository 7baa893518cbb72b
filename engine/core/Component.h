#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Anything attached to a game object. Behaviour adds the life cycle.
class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // True for Behaviour-derived components that keep a life cycle.
    virtual bool IsBehaviour() const { return false; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class DestroyQueue;
    GameObject* _gameObject = nullptr;
    bool _destroyRequested = false;
};

}  // namespace engine
