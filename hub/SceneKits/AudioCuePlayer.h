#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioCueKey.h"
#include "framework/Audio/AudioCueSO.h"

namespace Varnel {

// Scene-wired effect that can be stopped again: keeps the key of its last play.
class AudioCuePlayer : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.AudioCuePlayer")
    engine::Ref<AudioCueSO> sfx;
    AudioCueKey key;

    void PlaySFX();
    void StopSFX();
};

}  // namespace Varnel
