/*
 * Loads a whole audio file into mono samples in memory, then serves them through Pull as a stream
 * with linear interpolation between samples. Files starting with RIFF are parsed as WAV; anything
 * else is read as raw 16-bit samples.
 */
#include "engine/device/FileMicrophoneFeed.h"

#include <fstream>
#include <iterator>

#include "engine/audio/WavFile.h"

namespace engine {

std::unique_ptr<FileMicrophoneFeed> FileMicrophoneFeed::Open(const std::filesystem::path& path, int frequency,
                                                            std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto feed = std::unique_ptr<FileMicrophoneFeed>(new FileMicrophoneFeed());
    bool isWav = bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF");
    if (isWav) {
        auto wav = WavFile::Parse(bytes, error);
        if (!wav) return nullptr;
        int ch = wav->channels;
        feed->_mono.resize(static_cast<size_t>(wav->frames()));
        for (size_t f = 0; f < feed->_mono.size(); ++f) {
            float sum = 0;
            for (int c = 0; c < ch; ++c) sum += wav->samples[f * static_cast<size_t>(ch) + static_cast<size_t>(c)];
            // Channels are averaged, not summed, so the mix stays within the range of its inputs.
            feed->_mono[f] = sum / static_cast<float>(ch);
        }
        // Source samples to advance per output sample: a 48000 Hz file asked for at 16000 gives 3.
        feed->_step = frequency > 0 ? static_cast<double>(wav->frequency) / frequency : 1.0;
    } else {
        feed->_mono.resize(bytes.size() / 2);
        for (size_t i = 0; i < feed->_mono.size(); ++i) {
            // The low byte comes first: bytes 0x00 0x40 make 16384, or 0.5 after scaling. An odd
            // last byte is ignored.
            auto v = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
            feed->_mono[i] = static_cast<float>(v) / 32768.0f;
        }
    }
    return feed;
}

void FileMicrophoneFeed::Pull(std::vector<float>& out, int due) {
    const double n = static_cast<double>(_mono.size());
    for (int i = 0; i < due; ++i) {
        float s = 0;
        // Past the end the output is silence, so callers still get `due` samples.
        if (_cursor < n) {
            size_t i0 = static_cast<size_t>(_cursor);
            float frac = static_cast<float>(_cursor - static_cast<double>(i0));
            float a = _mono[i0];
            float b = i0 + 1 < _mono.size() ? _mono[i0 + 1] : a;
            // A cursor of 1.5 between samples 0.2 and 0.6 gives 0.4.
            s = a + (b - a) * frac;
        }
        out.push_back(s);
        _cursor += _step;
    }
}

}  // namespace engine
