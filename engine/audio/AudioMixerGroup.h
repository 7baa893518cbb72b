#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixer;

// One group of a mixer: a named bus with a volume in decibels under a parent
// group. Sources sent to it are scaled by its volume and every parent's.
class AudioMixerGroup : public Object {
public:
    ENGINE_TYPE_NAME("AudioMixerGroup")

    AudioMixer* audioMixer() const { return _mixer; }
    AudioMixerGroup* parent() const { return _parent.get(); }
    // "Master", "Master/Music", ...
    std::string path() const;
    float volumeDb() const { return _volumeDb; }
    int index() const { return _index; }

private:
    friend class AudioMixer;
    AudioMixer* _mixer = nullptr;
    Ref<AudioMixerGroup> _parent;
    float _volumeDb = 0.0f;
    int _index = 0;
};

}  // namespace engine
