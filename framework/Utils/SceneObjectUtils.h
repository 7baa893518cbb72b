#pragma once
#include "engine/core/GameObject.h"

struct SceneObjectUtils {
    // The object's component of type T, added when missing.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }
};
