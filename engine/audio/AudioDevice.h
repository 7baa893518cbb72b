#pragma once

namespace engine {

// Where the mixed sound goes: the sound card (mixed on its own thread) or
// nowhere (mixed on the main thread, in step with the frames).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int sampleRate() const = 0;
    virtual bool isNull() const = 0;
    // Called once a frame with the real seconds that passed.
    virtual void Advance(double seconds) = 0;
};

}  // namespace engine
