#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerCore;
class OutputRecorder;

// The sound card through SDL: the mixer renders inside SDL's audio call-back on
// the device's own thread.
class SdlAudioDevice : public AudioDevice {
public:
    // Null when no device could be opened.
    static std::unique_ptr<SdlAudioDevice> Open(MixerCore& mixer, OutputRecorder& recorder);
    ~SdlAudioDevice() override;
    int sampleRate() const override { return _rate; }
    bool isNull() const override { return false; }
    void Advance(double) override {}

private:
    SdlAudioDevice(MixerCore& mixer, OutputRecorder& recorder) : _mixer(mixer), _recorder(recorder) {}
    static void Callback(void* user, uint8_t* stream, int len);

    MixerCore& _mixer;
    OutputRecorder& _recorder;
    uint32_t _device = 0;
    int _rate = 48000;
};

}  // namespace engine
