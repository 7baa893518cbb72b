#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioConfigurationSO.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Events/AudioCueEventChannelSO.h"

// Plays a cue at its own position, by itself one second after it starts or when asked.
class AudioCue : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AudioCue")
    engine::Ref<AudioCueSO> _audioCue;
    bool _playOnStart = false;
    engine::Ref<AudioCueEventChannelSO> _audioCueEventChannel;
    engine::Ref<AudioConfigurationSO> _audioConfiguration;
    AudioCueKey controlKey = AudioCueKey::Invalid;

    void PlayAudioCue();
    void StopAudioCue();
    void FinishAudioCue();

protected:
    void Start() override;
    void OnDisable() override { _playOnStart = false; }

private:
    engine::Routine IE_PlayDelayed();
};
