/*
 * Holds one cue set in the scene and a parameterless method that an event can call to play it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioCueSO.h"

namespace Varnel {

// Scene-wired sound effect.
class SFXInvoker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.SFXInvoker")
    engine::Ref<AudioCueSO> audioCue;

    void InvokeAudio();
};

}  // namespace Varnel
