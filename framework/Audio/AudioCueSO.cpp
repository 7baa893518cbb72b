#include "framework/Audio/AudioCueSO.h"

std::vector<engine::AudioClip*> AudioCueSO::GetClips() {
    std::vector<engine::AudioClip*> clips;
    clips.reserve(_audioClipGroups.size());
    for (auto& g : _audioClipGroups) clips.push_back(g.GetNextClip());
    return clips;
}
