#pragma once
#include "framework/Manager/HapticPreset.h"
#include "framework/Manager/Singleton.h"

// The one gate of every vibration: plays a preset only while the player's haptic setting is on.
class HapticManager : public Singleton<HapticManager> {
public:
    ENGINE_TYPE_NAME("HapticManager")
    void PlayHaptic(HapticPreset type);
};
