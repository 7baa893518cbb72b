#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A mixer: a tree of groups under "Master" and exposed parameters that set a
// group's volume in decibels. 0 dB leaves the sound as it is, -80 dB (the
// floor) silences it, +20 dB is the ceiling.
class AudioMixer : public Asset {
public:
    ENGINE_TYPE_NAME("AudioMixer")
    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer();
    ~AudioMixer() override;

    // Sets an exposed parameter (clamped to -80..20 dB); false when there is none of that name.
    bool SetFloat(const std::string& name, float value);
    // Reads an exposed parameter; false when there is none of that name.
    bool GetFloat(const std::string& name, float& value) const;
    // Puts an exposed parameter back to its default (0 dB).
    bool ClearFloat(const std::string& name);

    // Groups whose path ends with the given sub-path ("Music", "Master/SFX").
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;
    AudioMixerGroup* master() const { return _groups.empty() ? nullptr : _groups.front().get(); }

    // Building (the audio system makes the game's mixer).
    AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent);
    void ExposeVolume(const std::string& parameter, AudioMixerGroup* group);

    // The linear gain of a group: its volume times every parent's.
    float EffectiveGain(const AudioMixerGroup* group) const;
    // Told (group index, effective gain) whenever a group's gain changes.
    void SetGainListener(std::function<void(int, float)> listener);

    static float DecibelsToLinear(float dB);
    static float LinearToDecibels(float gain);

private:
    void PublishGains() const;

    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, AudioMixerGroup*> _exposed;
    std::function<void(int, float)> _listener;
};

}  // namespace engine
