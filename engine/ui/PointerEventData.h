#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// What the event system knows about one pointer (a finger, or -1 for the mouse),
// handed to every pointer handler.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object actually hit by the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;  // the entered objects, from the hit up to its root

    bool eligibleForClick = false;
    bool dragging = false;
    // Drags begin only once the pointer moved past the system's threshold; a
    // handler may turn this off in OnInitializePotentialDrag (sliders, joysticks).
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    // Set by a handler that consumed the event.
    bool used = false;

    // The cameras of the ray casters that found the press and the current hit
    // (none for overlay canvases); screen points convert through them.
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    void Use() { used = true; }
    void Reset() { used = false; }
};

}  // namespace engine
