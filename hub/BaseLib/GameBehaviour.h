#pragma once
#include "engine/core/Behaviour.h"

namespace MyLib {

// A component template with named hooks: creation, enable (subscribe), start
// (set up, then announce) and disable (unsubscribe). An override that keeps the
// template's steps calls the base hook first.
class GameBehaviour : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MyLib.GameBehaviour")

    // What adding the component in a scene builder runs (the editor's reset).
    virtual void OnEditorReset() {
        LoadComponents();
        ResetValue();
    }

protected:
    virtual void OnCreate() {}
    virtual void InitInstance() {}
    virtual void LoadComponents() {}
    virtual void ResetValue() {}
    virtual void OnEnabled() { RegisterEvent(); }
    virtual void OnStart() {
        InitInstance();
        PostEvent();
    }
    virtual void OnDisabled() { UnRegisterEvent(); }
    virtual void RegisterEvent() {}
    virtual void UnRegisterEvent() {}
    virtual void PostEvent() {}
    virtual void ReturnHome() {}

    void Awake() override { OnCreate(); }
    void OnEnable() override { OnEnabled(); }
    void Start() override { OnStart(); }
    void OnDisable() override { OnDisabled(); }
};

}  // namespace MyLib
