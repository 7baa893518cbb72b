#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/MicrophoneFeed.h"

namespace engine {

// A sound file heard as the microphone: exactly as many samples as the frame
// clock is due, so tests and fast runs hear the same thing every time; silence
// after the file ends. WAV files are mixed down to mono and converted to the
// recording's rate; any other file is raw signed 16-bit little-endian mono at
// the recording's rate.
class FileMicrophoneFeed : public MicrophoneFeed {
public:
    // Null (error says why) when the file cannot be read.
    static std::unique_ptr<FileMicrophoneFeed> Open(const std::filesystem::path& path, int frequency,
                                                    std::string* error = nullptr);
    void Pull(std::vector<float>& out, int due) override;

private:
    std::vector<float> _mono;
    double _step = 1.0;    // file frames per recording frame
    double _cursor = 0;
};

}  // namespace engine
