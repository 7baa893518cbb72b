#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/PcmData.h"

namespace engine {

// A sound as PCM floats: channels, frequency, length in sample frames.
// GetData and SetData read and write interleaved samples from a frame offset,
// wrapping round to the start of the clip as a looping buffer does.
class AudioClip : public Asset {
public:
    ENGINE_TYPE_NAME("AudioClip")

    // An empty (silent) clip; null when the sizes are not positive.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels, int frequency,
                                             bool stream = false);
    // A clip holding the given interleaved samples.
    static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::vector<float> samples, int channels,
                                                  int frequency);

    int channels() const { return _data->channels; }
    int frequency() const { return _data->frequency; }
    int samples() const { return _data->frames; }  // frames (samples per channel)
    float length() const;                          // seconds
    bool stream() const { return _stream; }

    // Copies data.size() interleaved samples starting at the frame offset; false
    // when the clip is empty.
    bool GetData(std::span<float> data, int offsetSamples) const;
    // Writes interleaved samples from the frame offset, wrapping at the end.
    bool SetData(std::span<const float> data, int offsetSamples);

    // The samples as the mixer plays them.
    std::shared_ptr<const PcmData> pcm() const { return _data; }

private:
    std::shared_ptr<PcmData> _data;
    bool _stream = false;
};

}  // namespace engine
