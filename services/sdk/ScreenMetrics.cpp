/*
 * Forwards to the engine's screen size, read afresh on each call.
 */
#include "services/sdk/ScreenMetrics.h"

#include "engine/render/Screen.h"

namespace sdk {

int ScreenMetrics::WidthPx() { return engine::Screen::width(); }
int ScreenMetrics::HeightPx() { return engine::Screen::height(); }

}  // namespace sdk
