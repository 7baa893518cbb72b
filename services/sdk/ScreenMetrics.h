#pragma once

namespace sdk {

// The screen as the ad stand-ins see it: pixels of the game's portrait screen.
struct ScreenMetrics {
    static int WidthPx();
    static int HeightPx();
};

}  // namespace sdk
