#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reading and writing whole RIFF/WAVE files: PCM 8/16/24/32-bit and 32-bit float in,
// 16-bit PCM out. Samples are interleaved floats in -1..1.
class WavFile {
public:
    std::vector<float> samples;
    int channels = 1;
    int frequency = 48000;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / static_cast<size_t>(channels)) : 0; }

    // Nothing when the file is missing or not a WAV this reads (error says why).
    static std::optional<WavFile> Read(const std::filesystem::path& path, std::string* error = nullptr);
    static std::optional<WavFile> Parse(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    bool Write(const std::filesystem::path& path) const;

    // The 44-byte header of a 16-bit PCM file holding the given number of frames.
    static std::vector<uint8_t> Header16(int channels, int frequency, uint32_t frames);
    static int16_t ToPcm16(float s);
};

}  // namespace engine
