#pragma once
#include "engine/input/Input.h"

// Whether a finger or the primary pointer is on the screen this frame.
struct ScreenPress {
    static bool IsPressed() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }
};
