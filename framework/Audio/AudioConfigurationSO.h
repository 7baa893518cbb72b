/*
 * Holds audio playback settings as plain public fields with defaults, which ApplyTo writes to a
 * source in one go. Priority is the exception in form: it is stored as a named level and exchanged
 * as an integer.
 */
#pragma once
#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

// Playback settings of a cue, copied onto an emitter's source when it plays.
class AudioConfigurationSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("AudioConfigurationSO")
    enum class PriorityLevel { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

    engine::Ref<engine::AudioMixerGroup> OutputAudioMixerGroup;
    PriorityLevel _priorityLevel = PriorityLevel::Standard;
    bool Mute = false;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float PanStereo = 0.0f;
    float ReverbZoneMix = 1.0f;
    float SpatialBlend = 1.0f;
    engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
    float MinDistance = 0.1f;
    float MaxDistance = 50.0f;
    int Spread = 0;
    float DopplerLevel = 1.0f;
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    bool IgnoreListenerVolume = false;
    bool IgnoreListenerPause = false;

    // The enumerators' values are the priorities themselves, so changing one changes what sources
    // receive.
    int Priority() const { return static_cast<int>(_priorityLevel); }
    // Takes numbers between the named levels too: 100 matches none, yet Priority() returns 100.
    void SetPriority(int p) { _priorityLevel = static_cast<PriorityLevel>(p); }

    void ApplyTo(engine::AudioSource* source) const;
};
