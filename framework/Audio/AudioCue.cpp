/*
 * Sends play, stop and finish requests over an event channel and keeps the key of the latest play,
 * which the other two need.
 */
#include "framework/Audio/AudioCue.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"

void AudioCue::Start() {
    if (_playOnStart) StartCoroutine(IE_PlayDelayed());
}

engine::Routine AudioCue::IE_PlayDelayed() {
    co_await engine::WaitForSeconds(1.0f);
    // Checked again because OnDisable clears the flag during the wait.
    if (_playOnStart) PlayAudioCue();
}

void AudioCue::PlayAudioCue() {
    if (_audioCueEventChannel)
        controlKey = _audioCueEventChannel->RaisePlayEvent(_audioCue.get(), _audioConfiguration.get(), transform()->position());
}

void AudioCue::StopAudioCue() {
    if (controlKey == AudioCueKey::Invalid || !_audioCueEventChannel) return;
    // A false reply drops the key, so later requests return early.
    if (!_audioCueEventChannel->RaiseStopEvent(controlKey)) controlKey = AudioCueKey::Invalid;
}

void AudioCue::FinishAudioCue() {
    if (controlKey == AudioCueKey::Invalid || !_audioCueEventChannel) return;
    if (!_audioCueEventChannel->RaiseFinishEvent(controlKey)) controlKey = AudioCueKey::Invalid;
}
