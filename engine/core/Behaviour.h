#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Routine;
class Coroutine;
class CancellationToken;
class CancellationTokenSource;
class Collision2D;
class Collider2D;
class Collision;
class Collider;

// A component with the engine's life cycle:
//   Awake (created, or first activated) -> OnEnable -> Start (once, before the first
//   Update) -> FixedUpdate / Update / LateUpdate every frame -> OnDisable -> OnDestroy.
// Application pause, focus and quit reach every behaviour on an active object.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return _enabled; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsBehaviour() const override { return true; }

    // Timed routines owned by this behaviour; they end when its object is
    // deactivated or destroyed. The routine runs at once up to its first wait.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    // Named timed calls in game time; cancelled by name or when destroyed.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    template <class T>
    void Invoke(const std::string& name, float delay, void (T::*member)()) {
        T* self = static_cast<T*>(this);
        Invoke(name, delay, [self, member] { (self->*member)(); });
    }
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // A token cancelled when this behaviour is destroyed.
    CancellationToken GetCancellationTokenOnDestroy();

    // --- life cycle (never call the base versions of Update/LateUpdate/FixedUpdate:
    // they mark the behaviour as not needing the call and take it off the lists) ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // Contacts (2D and 3D physics) and visibility.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // State flags, read by the engine.
    bool awoken() const { return _awoken; }
    bool started() const { return _started; }
    bool onEnableCalled() const { return _onEnableCalled; }

protected:
    Behaviour() = default;

private:
    friend class GameObject;
    friend class UpdateLists;
    friend class Engine;
    friend class DestroyQueue;

    // Brings the OnEnable/OnDisable state in line with enabled && active.
    void RefreshEnabledState();
    void RunAwake();
    void RunStart();
    void RunDestroy();

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _destroyed = false;
    bool _startPending = false;
    // Hooks the class does not override (found on first call).
    bool _noUpdate = false, _noLateUpdate = false, _noFixedUpdate = false;
    int _slot[3] = {-1, -1, -1};
    std::shared_ptr<CancellationTokenSource> _destroyCts;
};

}  // namespace engine
