/*
 * Picks the next clip of a group by its sequence mode, remembering the last choice between calls.
 */
#include "framework/Audio/AudioClipsGroup.h"

#include "engine/core/Random.h"

int AudioClipsGroup::NextClipIndex() {
    int count = static_cast<int>(audioClips.size());
    if (count == 0) return -1;
    // A lone clip returns early, which also keeps the no-repeat loop below from spinning forever
    // with no other index to find.
    if (count == 1) return 0;
    // -1 marks a group that has not chosen yet, so a sequence begins at 0.
    if (_nextClipToPlay == -1) {
        _nextClipToPlay = sequenceMode == SequenceMode::Sequential ? 0 : engine::Random::Range(0, count);
    } else {
        switch (sequenceMode) {
            case SequenceMode::Random:
                _nextClipToPlay = engine::Random::Range(0, count);
                break;
            case SequenceMode::RandomNoImmediateRepeat:
                do {
                    _nextClipToPlay = engine::Random::Range(0, count);
                } while (_nextClipToPlay == _lastClipPlayed);
                break;
            case SequenceMode::Sequential:
                // Wraps at the end: three clips play 0, 1, 2, 0.
                _nextClipToPlay = (_nextClipToPlay + 1) % count;
                break;
        }
    }
    _lastClipPlayed = _nextClipToPlay;
    return _nextClipToPlay;
}

std::shared_ptr<engine::AudioClip> AudioClipsGroup::GetNextClip() {
    int i = NextClipIndex();
    return i < 0 ? nullptr : audioClips[static_cast<size_t>(i)];
}
