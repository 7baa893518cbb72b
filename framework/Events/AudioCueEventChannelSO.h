/*
 * Decouples those who ask for sounds from the one who plays them: callers raise a request, and the
 * player adds its handlers to the lists. A handler must match the signature of its action type.
 */
#pragma once
#include "engine/core/Math.h"
#include "framework/Audio/AudioCueKey.h"
#include "framework/Events/EventChannelBaseSO.h"
#include "framework/Events/ReturnMulticast.h"

class AudioCueSO;
class AudioConfigurationSO;

using AudioCuePlayAction = ReturnMulticast<AudioCueKey, AudioCueSO*, AudioConfigurationSO*, engine::Vector3>;
using AudioCueStopAction = ReturnMulticast<bool, AudioCueKey>;
using AudioCueFinishAction = ReturnMulticast<bool, AudioCueKey>;
using AudioCuePauseAction = ReturnMulticast<bool, AudioCueKey>;
using AudioCueResumeAction = ReturnMulticast<bool, AudioCueKey>;

// Audio requests: play hands back a key, by which the cue is later stopped,
// finished, paused or resumed. Each request kind has its own handler list.
class AudioCueEventChannelSO : public EventChannelBaseSO {
public:
    ENGINE_TYPE_NAME("AudioCueEventChannelSO")
    AudioCuePlayAction OnAudioCuePlayRequested;
    // With AudioManager listening, stop cuts a cue off at once, while finish lets a looping clip
    // play to its end.
    AudioCueStopAction OnAudioCueStopRequested;
    AudioCueFinishAction OnAudioCueFinishRequested;
    AudioCuePauseAction OnAudioCuePauseRequested;
    AudioCueResumeAction OnAudioCueResumeRequested;

    // Invalid comes back when nobody listens, but a handler may also return it, as AudioManager
    // does for music.
    AudioCueKey RaisePlayEvent(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration,
                               engine::Vector3 positionInSpace = engine::Vector3(0));
    bool RaiseStopEvent(AudioCueKey emitterKey);
    bool RaiseFinishEvent(AudioCueKey emitterKey);
    bool RaisePauseEvent(AudioCueKey emitterKey);
    bool RaiseResumeEvent(AudioCueKey emitterKey);
};
