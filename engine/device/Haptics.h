#pragma once
#include <vector>

#include "engine/device/HapticsLog.h"

namespace engine {

// The device's vibration presets, by number (0 Selection .. 8 Soft, -1 none).
// Recorded, and shown as a brief pulse on screen when the pulse is enabled.
class Haptics {
public:
    static void Play(int preset);
    static const std::vector<HapticEvent>& played();
    static void SetPulseEnabled(bool enabled);
    // 0..1 now.
    static float PulseStrength();
};

}  // namespace engine
