/*
 * Forwards haptic calls to the log that DeviceSystem holds for the current engine, adding the
 * clock. Play stamps events with unscaled time and PulseStrength reads the same clock, so their
 * difference is a true age.
 */
#include "engine/device/Haptics.h"

#include "engine/core/Engine.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

namespace {
HapticsLog& L() { return Engine::Current().GetSystem<DeviceSystem>().haptics(); }
}  // namespace

void Haptics::Play(int preset) {
    auto& t = Engine::Current().time();
    L().Record(preset, t.unscaledTime, t.frameCount);
}
const std::vector<HapticEvent>& Haptics::played() { return L().events(); }
void Haptics::SetPulseEnabled(bool enabled) { L().set_pulseEnabled(enabled); }
float Haptics::PulseStrength() { return L().PulseStrength(Engine::Current().time().unscaledTime); }

}  // namespace engine
