#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Feeds touches and keys into the current context as if a player did them.
// Events take effect at the start of the next frame, one phase per finger and frame.
class InputSimulator {
public:
    static void Press(Vector2 screen, int finger = 0);
    static void Move(Vector2 screen, int finger = 0);
    static void Release(Vector2 screen, int finger = 0);
    static void Release(int finger = 0);
    static void Cancel(int finger = 0);
    static void Hover(Vector2 screen);
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    // Down then up (the up lands one frame after the down).
    static void Tap(Vector2 screen, int finger = 0);
    static void KeyPress(KeyCode k);
    static void Scroll(Vector2 delta);
};

}  // namespace engine
