/*
 * Keeps a tree of volume groups and turns their decibel settings into linear gains. A change made
 * through an exposed parameter is clamped, stored and then published to the listener, which
 * receives effective gains by group index.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer() { AddGroup("Master", nullptr); }
AudioMixer::~AudioMixer() = default;

// At the floor the result is exactly 0, not the 0.0001 the formula gives. Otherwise 20 dB is a
// factor of ten: -20 dB gives 0.1.
float AudioMixer::DecibelsToLinear(float dB) {
    if (dB <= kMinDb) return 0.0f;
    return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

float AudioMixer::LinearToDecibels(float gain) {
    // 0.0001 corresponds to -80 dB; the test also keeps zero and negative gains out of the
    // logarithm.
    if (gain <= 0.0001f) return kMinDb;
    return std::clamp(20.0f * std::log10(gain), kMinDb, kMaxDb);
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    auto g = std::make_unique<AudioMixerGroup>();
    g->set_name(name);
    g->_mixer = this;
    g->_parent = parent;
    // The index is the position in the list, so the constructor's "Master" has index 0.
    g->_index = static_cast<int>(_groups.size());
    _groups.push_back(std::move(g));
    return _groups.back().get();
}

void AudioMixer::ExposeVolume(const std::string& parameter, AudioMixerGroup* group) {
    if (group && group->_mixer == this) _exposed[parameter] = group;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = _exposed.find(name);
    if (it == _exposed.end()) return false;
    // Clamping would let NaN through.
    if (std::isnan(value)) value = kMinDb;
    it->second->_volumeDb = std::clamp(value, kMinDb, kMaxDb);
    PublishGains();
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = _exposed.find(name);
    if (it == _exposed.end()) return false;
    value = it->second->_volumeDb;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) { return SetFloat(name, 0.0f); }

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : _groups) {
        std::string p = g->path();
        // The character before the match must be a slash, so "Music" finds "Master/Music" but not
        // "Master/OldMusic".
        if (p == subPath || (p.size() > subPath.size() && p.ends_with(subPath) &&
                             p[p.size() - subPath.size() - 1] == '/'))
            out.push_back(g.get());
    }
    return out;
}

float AudioMixer::EffectiveGain(const AudioMixerGroup* group) const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = group; g; g = g->parent()) gain *= DecibelsToLinear(g->volumeDb());
    return gain;
}

void AudioMixer::SetGainListener(std::function<void(int, float)> listener) {
    _listener = std::move(listener);
    PublishGains();
}

void AudioMixer::PublishGains() const {
    if (!_listener) return;
    // Sends all groups, because one group's volume also changes the gain of those below it.
    for (auto& g : _groups) _listener(g->index(), EffectiveGain(g.get()));
}

}  // namespace engine
