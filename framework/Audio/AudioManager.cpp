/*
 * Answers requests from the two audio channels with emitters borrowed from one pool. An effect
 * takes one emitter per clip and is filed in the vault under a key, by which it is later stopped
 * or finished; its emitters go back to the pool on a stop request or when they report their end.
 * Music bypasses the vault and lives in _musicSoundEmitter, so its requests ignore keys. Volume
 * changes go straight to the mixer.
 */
#include "framework/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Manager/DataManager.h"

void AudioManager::Awake() {
    _soundEmitterVault = SoundEmitterVault();
    // Without a pool nothing is prewarmed, and both play methods answer Invalid.
    if (_pool) {
        _pool->SetParent(transform());
        _pool->Prewarm(_initialSize);
    }
}

void AudioManager::OnEnable() {
    // Added once; taken out only when the player is destroyed.
    if (_subscribed) return;
    _subscribed = true;
    if (_SFXEventChannel) {
        _SFXEventChannel->OnAudioCuePlayRequested.Add(this, &AudioManager::PlayAudioCue);
        _SFXEventChannel->OnAudioCueStopRequested.Add(this, &AudioManager::StopAudioCue);
        _SFXEventChannel->OnAudioCueFinishRequested.Add(this, &AudioManager::FinishAudioCue);
    }
    // The music channel gets no finish handler here, and the effects channel no pause or resume
    // handler.
    if (_musicEventChannel) {
        _musicEventChannel->OnAudioCuePlayRequested.Add(this, &AudioManager::PlayMusicTrack);
        _musicEventChannel->OnAudioCueStopRequested.Add(this, &AudioManager::StopMusic);
        _musicEventChannel->OnAudioCuePauseRequested.Add(this, &AudioManager::PauseMusic);
        _musicEventChannel->OnAudioCueResumeRequested.Add(this, &AudioManager::ResumeMusic);
    }
    if (_onChangeMaster) _onChangeMaster->OnEventRaised.Add(this, &AudioManager::OnChangeMaster);
    if (_onChangeMusic) _onChangeMusic->OnEventRaised.Add(this, &AudioManager::OnChangeMusic);
    if (_onChangeSound) _onChangeSound->OnEventRaised.Add(this, &AudioManager::OnChangeSound);
}

// Each Remove mirrors an Add in OnEnable, so a handler added there needs its counterpart here.
void AudioManager::OnDestroy() {
    if (!_subscribed) return;
    if (_SFXEventChannel) {
        _SFXEventChannel->OnAudioCuePlayRequested.Remove(this, &AudioManager::PlayAudioCue);
        _SFXEventChannel->OnAudioCueStopRequested.Remove(this, &AudioManager::StopAudioCue);
        _SFXEventChannel->OnAudioCueFinishRequested.Remove(this, &AudioManager::FinishAudioCue);
    }
    if (_musicEventChannel) {
        _musicEventChannel->OnAudioCuePlayRequested.Remove(this, &AudioManager::PlayMusicTrack);
        _musicEventChannel->OnAudioCueStopRequested.Remove(this, &AudioManager::StopMusic);
        _musicEventChannel->OnAudioCuePauseRequested.Remove(this, &AudioManager::PauseMusic);
        _musicEventChannel->OnAudioCueResumeRequested.Remove(this, &AudioManager::ResumeMusic);
    }
    if (_onChangeMaster) _onChangeMaster->OnEventRaised.Remove(this, &AudioManager::OnChangeMaster);
    if (_onChangeMusic) _onChangeMusic->OnEventRaised.Remove(this, &AudioManager::OnChangeMusic);
    if (_onChangeSound) _onChangeSound->OnEventRaised.Remove(this, &AudioManager::OnChangeSound);
    _subscribed = false;
}

// Applies the saved volumes through the same handlers the volume channels use. Without a data
// manager the mixer keeps its levels until a channel raises a change.
void AudioManager::Start() {
    auto* dm = DataManager::I();
    if (!dm) return;
    const auto& data = dm->SaveData();
    OnChangeMusic(data.MusicVolume);
    OnChangeSound(data.SoundVolume);
    OnChangeMaster(data.MasterVolume);
}

// The incoming value scales the configured volume, which itself stays unchanged, so repeated calls
// do not compound. With _masterVolume 0.5 and v 0.8 the group gets 0.4, which is -48 dB.
void AudioManager::OnChangeMaster(float v) { SetGroupVolume("MasterVolume", _masterVolume * v); }
void AudioManager::OnChangeMusic(float v) { SetGroupVolume("MusicVolume", _musicVolume * v); }
void AudioManager::OnChangeSound(float v) { SetGroupVolume("SFXVolume", _sfxVolume * v); }

// A level of 1 gives 0 dB, 0.5 gives -40 dB and 0 gives -80 dB. A missing mixer logs the same
// error as a parameter that could not be set.
void AudioManager::SetGroupVolume(const std::string& parameterName, float normalizedVolume) {
    bool ok = audioMixer && audioMixer->SetFloat(parameterName, (normalizedVolume - 1.0f) * 80.0f);
    if (!ok) engine::Debug::LogError("The AudioMixer parameter was not found");
}

// Inverts SetGroupVolume: -40 dB reads back as 0.5. On failure it logs and returns 0, the same
// value as a real -80 dB.
float AudioManager::GetGroupVolume(const std::string& parameterName) {
    float d = 0;
    if (audioMixer && audioMixer->GetFloat(parameterName, d)) return d / 80.0f + 1.0f;
    engine::Debug::LogError("The AudioMixer parameter was not found");
    return 0.0f;
}

AudioCueKey AudioManager::PlayAudioCue(AudioCueSO* audioCue, AudioConfigurationSO* settings, engine::Vector3 position) {
    if (!audioCue || !_pool) return AudioCueKey::Invalid;
    auto clips = audioCue->GetClips();
    SoundEmitterVault::Emitters emitters;
    emitters.reserve(clips.size());
    for (auto& clip : clips) {
        SoundEmitter* e = _pool->Request();
        // A clip for which the pool gives no emitter is skipped; the others still play under the
        // same key.
        if (!e) continue;
        e->PlayAudioClip(clip, settings, audioCue->looping, position);
        // A looping clip does not end by itself, so its handler is added only when FinishAudioCue
        // asks for an end.
        if (!audioCue->looping) e->OnSoundFinishedPlaying.Add(this, &AudioManager::OnSoundEmitterFinishedPlaying);
        emitters.emplace_back(e);
    }
    return _soundEmitterVault.Add(audioCue, std::move(emitters));
}

bool AudioManager::StopAudioCue(AudioCueKey key) {
    SoundEmitterVault::Emitters emitters;
    if (!_soundEmitterVault.Get(key, emitters)) return false;
    for (auto& e : emitters)
        if (e) StopAndCleanEmitter(e.get());
    // With the entry gone, a second stop with the same key returns false.
    _soundEmitterVault.Remove(key);
    return true;
}

// The entry stays in the vault while the emitters play out, so the cue can still be stopped; each
// emitter leaves it through OnSoundEmitterFinishedPlaying.
bool AudioManager::FinishAudioCue(AudioCueKey key) {
    SoundEmitterVault::Emitters emitters;
    if (!_soundEmitterVault.Get(key, emitters)) {
        engine::Debug::LogWarning("Finishing an AudioCue was requested, but the AudioCue was not found.");
        return false;
    }
    for (auto& e : emitters) {
        if (!e) continue;
        // Read before Finish, which clears the loop flag. Non-looping emitters got their handler
        // in PlayAudioCue, and a second finish request finds the flag cleared, so neither case
        // adds the handler twice.
        bool wasLooping = e->IsLooping();
        e->Finish();
        if (wasLooping) e->OnSoundFinishedPlaying.Add(this, &AudioManager::OnSoundEmitterFinishedPlaying);
    }
    return true;
}

void AudioManager::StopAndCleanEmitter(SoundEmitter* emitter) {
    // The finished handler may be there even on a looping emitter (after a finish request).
    while (emitter->OnSoundFinishedPlaying.Contains(this, &AudioManager::OnSoundEmitterFinishedPlaying))
        emitter->OnSoundFinishedPlaying.Remove(this, &AudioManager::OnSoundEmitterFinishedPlaying);
    // The handlers are off by now, so the emitter does not carry them into its next use from the
    // pool.
    emitter->Stop();
    _pool->Return(emitter);
}

void AudioManager::OnSoundEmitterFinishedPlaying(SoundEmitter* emitter) {
    // The vault lets go first, so the old key cannot reach the emitter once the pool hands it out
    // again.
    _soundEmitterVault.RemoveEmitter(emitter);
    StopAndCleanEmitter(emitter);
}

// Answers Invalid even when the track starts, so the result says nothing about success.
AudioCueKey AudioManager::PlayMusicTrack(AudioCueSO* audioCue, AudioConfigurationSO* settings, engine::Vector3) {
    if (!audioCue || !_pool) return AudioCueKey::Invalid;
    float startTime = 0.0f;
    if (_musicSoundEmitter && _musicSoundEmitter->IsPlaying()) {
        auto first = audioCue->GetClips();
        // A request for the clip already playing leaves it running instead of restarting it.
        if (!first.empty() && first[0] == _musicSoundEmitter->GetClip()) return AudioCueKey::Invalid;
        // The old emitter fades for 2 seconds on its own and returns to the pool through
        // StopMusicEmitter. Letting go of it here makes the code below request another one for the
        // new track, which takes over the playback position: 30 s into the old track, the new one
        // starts at 30 s if it is long enough.
        startTime = _musicSoundEmitter->FadeMusicOut(2.0f);
        _musicSoundEmitter.Reset();
    }
    // An emitter that is held but not playing, for instance after StopMusic, is reused, and the
    // track starts from 0.
    if (!_musicSoundEmitter) {
        SoundEmitter* e = _pool->Request();
        if (!e) return AudioCueKey::Invalid;
        _musicSoundEmitter = e;
        if (!e->OnSoundFinishedPlaying.Contains(this, &AudioManager::StopMusicEmitter))
            e->OnSoundFinishedPlaying.Add(this, &AudioManager::StopMusicEmitter);
    }
    auto clips = audioCue->GetClips();
    if (!clips.empty()) _musicSoundEmitter->FadeMusicIn(clips[0], settings, 1.0f, startTime);
    return AudioCueKey::Invalid;
}

bool AudioManager::StopMusic(AudioCueKey) {
    if (_musicSoundEmitter && _musicSoundEmitter->IsPlaying()) {
        _musicSoundEmitter->Stop();
        return true;
    }
    return false;
}

bool AudioManager::PauseMusic(AudioCueKey) {
    if (!_musicSoundEmitter) return false;
    _musicSoundEmitter->Pause();
    return true;
}

bool AudioManager::ResumeMusic(AudioCueKey) {
    if (!_musicSoundEmitter) return false;
    _musicSoundEmitter->Resume();
    return true;
}

// Runs when a fade-out completes; music is played looping, so no timed end is reported for it. It
// takes itself off the emitter so that a later effect on the same emitter does not trigger it.
void AudioManager::StopMusicEmitter(SoundEmitter* emitter) {
    emitter->OnSoundFinishedPlaying.Remove(this, &AudioManager::StopMusicEmitter);
    _pool->Return(emitter);
}
