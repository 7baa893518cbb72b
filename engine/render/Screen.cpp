/*
 * Keeps one process-wide set of screen values: a fixed size, plus a safe area and a dpi that can
 * be overridden.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
bool g_hasSafeArea = false;
Rect g_safeArea;
float g_dpi = 440.0f;
}  // namespace

int Screen::width() { return kWidth; }
int Screen::height() { return kHeight; }

Rect Screen::safeArea() {
    if (!g_hasSafeArea) return Rect(0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight));
    return g_safeArea;
}

void Screen::SetSafeArea(Rect area) {
    // Trimmed to the screen: an area 2000 high starting at y 0 ends up 1920 high.
    g_safeArea = area.Intersect(Rect(0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)));
    g_hasSafeArea = true;
}

void Screen::ResetSafeArea() { g_hasSafeArea = false; }
float Screen::dpi() { return g_dpi; }
void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN values leave the old dpi.
    if (dpi > 0) g_dpi = dpi;
}

}  // namespace engine
