#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

enum class SequenceMode { Random = 0, RandomNoImmediateRepeat = 1, Sequential = 2 };

// One group of clips inside a cue; each play takes the group's next clip.
class AudioClipsGroup {
public:
    SequenceMode sequenceMode = SequenceMode::RandomNoImmediateRepeat;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;

    // The index of the clip to play next, by the group's sequence mode (-1 when empty).
    int NextClipIndex();
    std::shared_ptr<engine::AudioClip> GetNextClip();

private:
    int _nextClipToPlay = -1;
    int _lastClipPlayed = -1;
};
