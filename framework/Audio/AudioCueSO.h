#pragma once
#include <memory>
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
    std::vector<std::shared_ptr<engine::AudioClip>> GetClips();

    // Reads {"looping": bool, "groups": [{"sequenceMode": n, "clips": [recipe...]}]};
    // each clip is a synthesiser recipe ("click", "note:E5:bell", ...).
    void Read(const nlohmann::json& j) override;
};
