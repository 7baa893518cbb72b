#pragma once
#include "engine/core/Rect.h"

namespace engine {

// The phone-like logical screen everything draws to: portrait 1080 x 1920 pixels,
// origin at the bottom left.
class Screen {
public:
    static int width();
    static int height();
    // The part of the screen free of notches and rounded corners (the whole screen unless set).
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static void ResetSafeArea();
    static float dpi();
    static void SetDpi(float dpi);
};

}  // namespace engine
