#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

// Base of the scene managers: one registered instance per manager type, reached
// through I(). The first object created registers; a later one destroys its own
// object. Subclasses that override OnCreate or OnDestroyed call the base first.
template <class T>
class Singleton : public engine::Behaviour {
public:
    // Keep the registered instance across scene loads (set per object by the scene).
    bool _isPersistent = false;

    // The registered instance; when none is, the first active T in the loaded scenes
    // is registered and returned. Never creates an object.
    static T* I() {
        if (T* t = s_instance.get()) return t;
        if (!engine::Engine::TryCurrent()) return nullptr;
        T* found = engine::FindObjectOfType<T>();
        if (found) s_instance.Reset(found);
        return found;
    }
    // The registered instance only, without a search.
    static T* Registered() { return s_instance.get(); }

protected:
    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnDestroyed(); }

    virtual void OnCreate() {
        T* self = static_cast<T*>(this);
        T* current = s_instance.get();
        if (current == self) return;  // I() found this object before its creation ran
        if (current) {
            engine::Destroy(gameObject());
            return;
        }
        s_instance.Reset(self);
        if (_isPersistent) engine::DontDestroyOnLoad(gameObject());
        OnRegisterInstance();
    }
    virtual void OnDestroyed() {
        if (s_instance.get() != static_cast<T*>(this)) return;
        s_instance.Reset();
        OnDestroyInstance();
    }
    virtual void OnRegisterInstance() {}
    virtual void OnDestroyInstance() {}

private:
    static inline engine::Ref<T> s_instance;
};
