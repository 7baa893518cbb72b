#pragma once
#include <vector>

namespace engine {

struct HapticEvent {
    int preset = 0;
    double time = 0;  // real seconds since start
    int frame = 0;
};

// The haptic presets played so far (desktop has no vibration motor: they are
// recorded) and the brief on-screen pulse that stands in for the buzz.
class HapticsLog {
public:
    static constexpr int kPresetCount = 9;  // 0..8; -1 plays nothing
    static constexpr float kPulseSeconds = 0.15f;

    // False (and nothing recorded) for a preset outside 0..8.
    bool Record(int preset, double time, int frame);
    const std::vector<HapticEvent>& events() const { return _events; }
    void Clear() { _events.clear(); }

    bool pulseEnabled() const { return _pulseEnabled; }
    void set_pulseEnabled(bool e) { _pulseEnabled = e; }
    // 0..1: how strongly the pulse shows at the given time (0 when disabled).
    float PulseStrength(double now) const;

    static float PresetStrength(int preset);

private:
    std::vector<HapticEvent> _events;
    bool _pulseEnabled = true;
};

}  // namespace engine
