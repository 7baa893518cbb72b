/*
 * Loads a cue's clip groups from JSON and picks one clip from each per play.
 */
#include "framework/Audio/AudioCueSO.h"

#include "engine/audio/Synth.h"
#include "engine/core/Debug.h"

std::vector<std::shared_ptr<engine::AudioClip>> AudioCueSO::GetClips() {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    clips.reserve(_audioClipGroups.size());
    // Taken by reference so each group's position advances. An empty group adds a null, keeping
    // indices aligned with the groups.
    for (auto& g : _audioClipGroups) clips.push_back(g.GetNextClip());
    return clips;
}

void AudioCueSO::Read(const nlohmann::json& j) {
    looping = j.value("looping", false);
    // Reading again replaces the groups instead of appending.
    _audioClipGroups.clear();
    for (const auto& g : j.value("groups", nlohmann::json::array())) {
        AudioClipsGroup group;
        // The default 1 is RandomNoImmediateRepeat.
        group.sequenceMode = static_cast<SequenceMode>(g.value("sequenceMode", 1));
        for (const auto& recipe : g.value("clips", nlohmann::json::array())) {
            auto clip = engine::Synth::Get(recipe.get<std::string>());
            if (clip) {
                group.audioClips.push_back(std::move(clip));
            } else {
                // An unknown recipe is skipped with a warning; the group keeps its other clips.
                engine::Debug::LogWarning("Cue " + name() + ": '" + recipe.get<std::string>() + "' is not a sound recipe");
            }
        }
        _audioClipGroups.push_back(std::move(group));
    }
}
