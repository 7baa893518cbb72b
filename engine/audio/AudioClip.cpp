/*
 * Builds PCM clips and copies interleaved samples in and out of them, treating the clip as a ring.
 * FromSamples creates the sample block that the other methods rely on, and Create goes through it
 * with zeros. The block is shared with playing voices, so SetData replaces it instead of changing
 * it while others hold it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency,
                                             bool stream) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) return nullptr;
    std::vector<float> zeros(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
    // Cannot be null here, as the same arguments were checked above.
    auto clip = FromSamples(name, std::move(zeros), channels, frequency);
    clip->_stream = stream;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, std::vector<float> samples, int channels,
                                                  int frequency) {
    if (channels <= 0 || frequency <= 0) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->set_name(name);
    auto d = std::make_shared<PcmData>();
    // Drops an incomplete last frame: 7 samples in 2 channels become 6, or 3 frames.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    d->frames = static_cast<int>(samples.size() / static_cast<size_t>(channels));
    d->samples = std::move(samples);
    d->channels = channels;
    d->frequency = frequency;
    clip->_data = d;
    return clip;
}

float AudioClip::length() const {
    return _data->frequency > 0 ? static_cast<float>(_data->frames) / static_cast<float>(_data->frequency) : 0.0f;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    const PcmData& d = *_data;
    if (d.frames <= 0) return false;
    const size_t total = d.samples.size();
    // The double modulo brings negative offsets into range. With 100 stereo frames, offset -10
    // becomes frame 90 and sample index 180.
    size_t at = (static_cast<size_t>(((offsetSamples % d.frames) + d.frames) % d.frames)) * static_cast<size_t>(d.channels);
    for (float& s : data) {
        s = d.samples[at];
        if (++at == total) at = 0;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (_data->frames <= 0) return false;
    // The mixer may be reading the current samples on the device thread: write
    // into a copy and hand the copy to the voices that play this clip.
    if (_data.use_count() > 1) {
        // The old block is kept as the key by which the audio system finds the voices to switch.
        // With no other holder, the samples are written in place.
        std::shared_ptr<const PcmData> old = _data;
        _data = std::make_shared<PcmData>(*old);
        if (Engine* e = Engine::TryCurrent())
            if (auto* audio = e->FindSystem<AudioSystem>()) audio->ReplaceClipData(old, _data);
    }
    PcmData& d = *_data;
    const size_t total = d.samples.size();
    size_t at = (static_cast<size_t>(((offsetSamples % d.frames) + d.frames) % d.frames)) * static_cast<size_t>(d.channels);
    for (float s : data) {
        d.samples[at] = s;
        if (++at == total) at = 0;
    }
    return true;
}

}  // namespace engine
