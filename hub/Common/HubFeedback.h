#pragma once
#include "framework/Audio/TypeSound.h"

// The touch feedback of the hub's buttons: a haptic preset (silent unless the
// player's haptic switch is on) and the named sound effects.
class HubFeedback {
public:
    // The presets of the device's haptics service.
    enum class Haptic { LightImpact = 4, MediumImpact = 5, HeavyImpact = 6, SoftImpact = 8 };

    static void PlayHaptic(Haptic preset);
    static void PlaySound(TypeSound sound);
    // Light haptic and the click sound: what nearly every button does first.
    static void Tap();
};
