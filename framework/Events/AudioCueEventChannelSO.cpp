/*
 * Passes each audio request to the handlers of its kind and returns their answer. When a list is
 * empty, it logs a warning and returns Invalid or false, so a scene without an audio player keeps
 * running silently.
 */
#include "framework/Events/AudioCueEventChannelSO.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace {
// The request word is put into the message, as in "An AudioCue play event was requested".
void WarnNobody(const char* request) {
    engine::Debug::LogWarning(fmt::format(
        "An AudioCue {} event was requested, but nobody picked it up. Check why there is no AudioManager already "
        "loaded, and make sure it's listening on this AudioCue Event channel.",
        request));
}

// Shared by the four requests that take a key. False can mean that nobody listens or that the
// handler declined; only the first case logs this warning.
bool RaiseKeyEvent(const ReturnMulticast<bool, AudioCueKey>& field, const AudioCueKey& key, const char* request) {
    if (field) return field.Invoke(false, key);
    WarnNobody(request);
    return false;
}
}  // namespace

AudioCueKey AudioCueEventChannelSO::RaisePlayEvent(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration,
                                                   engine::Vector3 positionInSpace) {
    if (OnAudioCuePlayRequested)
        return OnAudioCuePlayRequested.Invoke(AudioCueKey::Invalid, audioCue, audioConfiguration, positionInSpace);
    WarnNobody("play");
    return AudioCueKey::Invalid;
}

bool AudioCueEventChannelSO::RaiseStopEvent(AudioCueKey key) { return RaiseKeyEvent(OnAudioCueStopRequested, key, "stop"); }
bool AudioCueEventChannelSO::RaiseFinishEvent(AudioCueKey key) {
    return RaiseKeyEvent(OnAudioCueFinishRequested, key, "finish");
}
bool AudioCueEventChannelSO::RaisePauseEvent(AudioCueKey key) {
    return RaiseKeyEvent(OnAudioCuePauseRequested, key, "pause");
}
bool AudioCueEventChannelSO::RaiseResumeEvent(AudioCueKey key) {
    return RaiseKeyEvent(OnAudioCueResumeRequested, key, "resume");
}
