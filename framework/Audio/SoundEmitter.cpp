/*
 * Drives one audio source and raises OnSoundFinishedPlaying when a clip is over. A non-looping
 * clip is timed by a coroutine started from the clip's length, while a fade-out reports through
 * its tween's completion. At most one wait and one fade are tracked at a time, and starting a clip
 * cancels both, so an earlier cue cannot end or mute the new one.
 */
#include "framework/Audio/SoundEmitter.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/Audio/AudioConfigurationSO.h"

void SoundEmitter::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    // Emitters made without a source get their own.
    if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
    _audioSource->set_playOnAwake(false);
}

void SoundEmitter::OnDisable() {
    // Back in the pool: no wait or fade of the last cue survives.
    _endWait = engine::Coroutine();
    KillFade();
}

void SoundEmitter::KillFade() {
    if (_fade) _fade->Kill();
    _fade.reset();
}

// Replaces a wait that is still running, so the end is not reported twice.
void SoundEmitter::WaitAndReportEnd(float seconds) {
    if (_endWait) StopCoroutine(_endWait);
    _endWait = StartCoroutine(IE_FinishedPlaying(seconds));
}

engine::Routine SoundEmitter::IE_FinishedPlaying(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Cleared before raising, because a handler may start a new clip on this emitter, and
    // PlayAudioClip would then try to stop the very coroutine that is running.
    _endWait = engine::Coroutine();
    OnSoundFinishedPlaying.Raise(this);
}

void SoundEmitter::PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, const AudioConfigurationSO* settings,
                                 bool hasToLoop, engine::Vector3 position) {
    if (!_audioSource) return;
    KillFade();
    if (_endWait) {
        StopCoroutine(_endWait);
        _endWait = engine::Coroutine();
    }
    _audioSource->set_clip(clip);
    // Without settings the source keeps the values it already has.
    if (settings) settings->ApplyTo(_audioSource.get());
    transform()->set_position(position);
    _audioSource->set_loop(hasToLoop);
    _audioSource->set_time(0.0f);
    _audioSource->Play();
    // A 3 s clip reports its end after 3 s; a missing clip is given a wait of 0.
    if (!hasToLoop) WaitAndReportEnd(clip ? clip->length() : 0.0f);
}

void SoundEmitter::FadeMusicIn(std::shared_ptr<engine::AudioClip> clip, const AudioConfigurationSO* settings,
                               float duration, float startTime) {
    PlayAudioClip(clip, settings, true, engine::Vector3(0));
    // Set after PlayAudioClip, which has applied the settings by then, so the fade starts from
    // silence.
    _audioSource->set_volume(0.0f);
    // A start time beyond the clip's end is dropped: 45 s is used in a 60 s clip, while a 30 s
    // clip stays at 0, where PlayAudioClip put it.
    if (clip && clip->length() >= startTime) _audioSource->set_time(startTime);
    engine::Ref<engine::AudioSource> src = _audioSource;
    _fade = engine::Tweens::Virtual(0.0f, 1.0f, duration, [src](float v) {
                if (src) src->set_volume(v);
            })->SetEase(engine::Ease::Linear)->SetTarget(this);
}

float SoundEmitter::FadeMusicOut(float duration) {
    if (!_audioSource) return 0.0f;
    float at = _audioSource->time();
    KillFade();
    engine::Ref<engine::AudioSource> src = _audioSource;
    engine::Ref<SoundEmitter> self(this);
    // Starts from the current volume, so a fade-in cut off at 0.4 goes down from 0.4 without a
    // jump.
    _fade = engine::Tweens::Virtual(_audioSource->volume(), 0.0f, duration, [src](float v) {
                if (src) src->set_volume(v);
            })->SetEase(engine::Ease::Linear)->SetTarget(this)->OnComplete([self] {
        // The reference is checked because the emitter may be gone when the fade completes.
        if (self) self->OnSoundFinishedPlaying.Raise(self.get());
    });
    return at;
}

void SoundEmitter::Finish() {
    // A clip that does not loop already has its wait running from PlayAudioClip.
    if (!_audioSource || !_audioSource->loop()) return;
    _audioSource->set_loop(false);
    auto clip = _audioSource->clip();
    // What is left of the current pass: a 10 s loop at 7 s ends in 3 s. A missing clip or a
    // negative rest gives 0.
    float rest = clip ? clip->length() - _audioSource->time() : 0.0f;
    WaitAndReportEnd(rest > 0 ? rest : 0.0f);
}

// Does not raise OnSoundFinishedPlaying; the caller does its own clean-up.
void SoundEmitter::Stop() {
    if (_audioSource) _audioSource->Stop();
}
void SoundEmitter::Pause() {
    if (_audioSource) _audioSource->Pause();
}
void SoundEmitter::Resume() {
    if (_audioSource) _audioSource->UnPause();
}
bool SoundEmitter::IsPlaying() const { return _audioSource && _audioSource->isPlaying(); }
bool SoundEmitter::IsLooping() const { return _audioSource && _audioSource->loop(); }
std::shared_ptr<engine::AudioClip> SoundEmitter::GetClip() const {
    return _audioSource ? _audioSource->clip() : nullptr;
}
