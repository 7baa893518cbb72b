#pragma once
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerCore;
class OutputRecorder;

// Mixes on the main thread as much sound as the frame's real time covers and
// throws it away (or hands it to the recorder), so positions and play states
// advance as on a sound card, deterministically.
class NullAudioDevice : public AudioDevice {
public:
    NullAudioDevice(MixerCore& mixer, OutputRecorder& recorder);
    int sampleRate() const override;
    bool isNull() const override { return true; }
    void Advance(double seconds) override;

private:
    MixerCore& _mixer;
    OutputRecorder& _recorder;
    double _owed = 0;  // frames not yet mixed (fraction kept between frames)
    std::vector<float> _block;
};

}  // namespace engine
