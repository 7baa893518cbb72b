#pragma once
#include "engine/core/Ref.h"

class AudioCueSO;

// Identifies one playing cue: a number handed out by the audio player and the cue.
struct AudioCueKey {
    static constexpr int UNUSED = -1;

    int Value = UNUSED;
    engine::Ref<AudioCueSO> AudioCue;

    AudioCueKey() = default;
    AudioCueKey(int value, AudioCueSO* cue);

    bool operator==(const AudioCueKey& o) const { return Value == o.Value && AudioCue.get() == o.AudioCue.get(); }
    bool operator!=(const AudioCueKey& o) const { return !(*this == o); }

    // (-1, none): the key of no cue.
    static const AudioCueKey Invalid;
};
