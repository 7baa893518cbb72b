#pragma once
#include <vector>

namespace engine {

// Interleaved float samples of one clip, shared between the main thread and the
// audio device's thread. Never changed once handed to the mixer: a clip that is
// written while playing gets a fresh copy (see AudioClip::SetData).
struct PcmData {
    std::vector<float> samples;  // frames * channels, interleaved
    int channels = 1;
    int frequency = 48000;
    int frames = 0;
};

}  // namespace engine
