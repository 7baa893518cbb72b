#pragma once
#include <atomic>

namespace engine {

// What the mixer tells the main thread about one playing voice. Written by the
// device thread, read by the AudioSource that started the voice.
struct VoiceState {
    std::atomic<double> position{0};  // frames into the clip
    std::atomic<bool> finished{false};
};

}  // namespace engine
