#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class BaseRaycaster;

// One hit of a pointer ray cast: the object hit and what orders it among the others.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;     // the ray caster that found it
    float distance = 0;            // along the ray (world hits); 0 for overlay UI
    int sortingOrder = 0;          // sort order of the canvas (or renderer) drawing it
    int depth = 0;                 // draw index: higher is drawn later, on top
    int index = 0;                 // order within the ray caster's own results
    Vector2 screenPosition{0, 0};
    Vector3 worldPosition{0, 0, 0};

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
