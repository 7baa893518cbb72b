/*
 * Keeps a list of played presets and derives the pulse from the newest one alone, so a new event
 * replaces the fade of the one before.
 */
#include "engine/device/HapticsLog.h"

#include <algorithm>

namespace engine {

float HapticsLog::PresetStrength(int preset) {
    // Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft.
    static constexpr float kStrength[kPresetCount] = {0.3f, 0.6f, 0.6f, 0.8f, 0.35f, 0.6f, 1.0f, 0.8f, 0.4f};
    return preset >= 0 && preset < kPresetCount ? kStrength[preset] : 0.0f;
}

bool HapticsLog::Record(int preset, double time, int frame) {
    if (preset < 0 || preset >= kPresetCount) return false;
    _events.push_back({preset, time, frame});
    return true;
}

float HapticsLog::PulseStrength(double now) const {
    if (!_pulseEnabled || _events.empty()) return 0.0f;
    const HapticEvent& last = _events.back();
    double age = now - last.time;
    if (age < 0 || age >= kPulseSeconds) return 0.0f;
    // Fades linearly to zero: preset 6 (1.0) at half of kPulseSeconds, 0.075 s, gives 0.5.
    return PresetStrength(last.preset) * static_cast<float>(1.0 - age / kPulseSeconds);
}

}  // namespace engine
