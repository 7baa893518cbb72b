#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

enum class SequenceMode { Random = 0, RandomNoImmediateRepeat = 1, Sequential = 2 };

// One group of clips inside a cue; each play takes the group's next clip.
class AudioClipsGroup {
public:
    SequenceMode sequenceMode = SequenceMode::RandomNoImmediateRepeat;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;

    // The index of the clip to play next, by the group's sequence mode (-1 when empty).
    int NextClipIndex();
    engine::AudioClip* GetNextClip();

private:
    int _nextClipToPlay = -1;
    int _lastClipPlayed = -1;
};
