#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioConfigurationSO.h"

// Applies a configuration to the audio source of its object when it starts.
class AudioConfigApplier : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AudioConfigApplier")
    engine::Ref<AudioConfigurationSO> config;

protected:
    void Start() override {
        if (config) config->ApplyTo(GetComponent<engine::AudioSource>());
    }
};
