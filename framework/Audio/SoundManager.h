/*
 * Gives callers one place to ask for sounds without knowing who plays them. It keeps no record of
 * what is playing, so a caller that wants to stop an effect must keep the key it was given.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioConfigurationSO.h"
#include "framework/Audio/SoundDataDictionary.h"
#include "framework/Events/AudioCueEventChannelSO.h"
#include "framework/Manager/Singleton.h"

// The sound facade: a cue or a named effect becomes a request on an audio channel.
class SoundManager : public Singleton<SoundManager> {
public:
    ENGINE_TYPE_NAME("SoundManager")
    engine::Ref<AudioCueEventChannelSO> _playSFXOn;
    engine::Ref<AudioCueEventChannelSO> _playMusicOn;
    engine::Ref<AudioConfigurationSO> _audioConfig;
    // Used only by the overload that takes a position; the other effects play at the origin.
    engine::Ref<AudioConfigurationSO> _audioConfig_3D;
    // Maps a named effect to its cue; a name without a cue logs a warning and plays nothing.
    SoundDataDictionary _mapper;

    AudioCueKey PlayMusic(AudioCueSO* cue);
    AudioCueKey PlaySFX(AudioCueSO* cue);
    AudioCueKey PlaySFX(TypeSound type, AudioConfigurationSO* settings);
    AudioCueKey PlaySFX(TypeSound type);
    AudioCueKey PlaySFX(TypeSound type, engine::Vector3 position);
    bool StopSFX(AudioCueKey key);
    bool StopMusic(AudioCueKey key);

private:
    AudioCueSO* Cue(TypeSound type);
    AudioCueKey Play(AudioCueEventChannelSO* channel, AudioCueSO* cue, AudioConfigurationSO* settings,
                     engine::Vector3 position);
};
