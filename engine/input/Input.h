#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The frame's input: touches, mouse (mirrored from the primary touch) and keys.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled;
};

}  // namespace engine
