#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Audio/AudioClipsGroup.h"

// A sound cue: one or more groups of clips, played together, looping or not.
class AudioCueSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("AudioCueSO")
    bool looping = false;
    std::vector<AudioClipsGroup> _audioClipGroups;

    // One clip per group, each the group's next clip, in group order.
    std::vector<engine::AudioClip*> GetClips();
};
