#pragma once

namespace MiniGames::WaterSort {

// The draw routine of the bottle material: the layers "_Color01" (bottom) to
// "_Color04" inside the glass, cut by level lines at heights set by
// "_FillAmount" and "_ScaleAndRotationMultiplaier", so the water stays level
// however the glass is turned.
class BottleShader {
public:
    static constexpr const char* kName = "MiniGames/WaterSort/Bottle";
    // Registers the routine with the engine's materials (once).
    static void Register();
};

}  // namespace MiniGames::WaterSort
