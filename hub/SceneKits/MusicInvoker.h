/*
 * Declares a component that pairs one music cue with a parameterless method.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioCueSO.h"

namespace Varnel {

// Scene-wired music.
class MusicInvoker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.MusicInvoker")
    engine::Ref<AudioCueSO> audioCue;

    // Takes no argument, so the cue must be set beforehand.
    void InvokeMusic();
};

}  // namespace Varnel
