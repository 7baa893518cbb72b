/*
 * Keeps the player's wiring and its running state. The pool, channels, mixer and base volumes are
 * public fields, while the vault and the music emitter are private and reached through accessors.
 * The request methods are registered as channel handlers, so their signatures must match the
 * channel's action types.
 */
#pragma once
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Audio/SoundEmitterPoolSO.h"
#include "framework/Audio/SoundEmitterVault.h"
#include "framework/Events/AudioCueEventChannelSO.h"
#include "framework/Events/FloatEventChannelSO.h"

// The audio player: answers the effects and music channels with pooled emitters,
// cross-fades music on a single music emitter and sets the mixer's group volumes.
class AudioManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AudioManager")
    engine::Ref<SoundEmitterPoolSO> _pool;
    // Passed to Prewarm in Awake; a later change has no effect.
    int _initialSize = 10;
    engine::Ref<AudioCueEventChannelSO> _SFXEventChannel;
    engine::Ref<AudioCueEventChannelSO> _musicEventChannel;
    engine::Ref<FloatEventChannelSO> _onChangeMaster;
    engine::Ref<FloatEventChannelSO> _onChangeMusic;
    engine::Ref<FloatEventChannelSO> _onChangeSound;
    engine::Ref<engine::AudioMixer> audioMixer;
    // Base levels of the three mixer groups. A channel's value is multiplied by them, so 1 passes
    // it on as it is.
    float _masterVolume = 1.0f;
    float _musicVolume = 1.0f;
    float _sfxVolume = 1.0f;

    AudioCueKey PlayAudioCue(AudioCueSO* audioCue, AudioConfigurationSO* settings, engine::Vector3 position);
    bool StopAudioCue(AudioCueKey key);
    bool FinishAudioCue(AudioCueKey key);
    // The position is ignored; music plays at the origin.
    AudioCueKey PlayMusicTrack(AudioCueSO* audioCue, AudioConfigurationSO* settings, engine::Vector3 position);
    bool StopMusic(AudioCueKey key);
    bool PauseMusic(AudioCueKey key);
    bool ResumeMusic(AudioCueKey key);

    void OnChangeMaster(float v);
    void OnChangeMusic(float v);
    void OnChangeSound(float v);
    // Decibels = (normalizedVolume - 1) x 80.
    void SetGroupVolume(const std::string& parameterName, float normalizedVolume);
    float GetGroupVolume(const std::string& parameterName);

    const SoundEmitterVault& Vault() const { return _soundEmitterVault; }
    SoundEmitter* MusicEmitter() const { return _musicSoundEmitter.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StopAndCleanEmitter(SoundEmitter* emitter);
    void OnSoundEmitterFinishedPlaying(SoundEmitter* emitter);
    void StopMusicEmitter(SoundEmitter* emitter);

    SoundEmitterVault _soundEmitterVault;
    // The emitter of the current track. One that is fading out is no longer held here.
    engine::Ref<SoundEmitter> _musicSoundEmitter;
    // True from the first enable until OnDestroy, so the handlers are neither added nor removed
    // twice.
    bool _subscribed = false;
};
