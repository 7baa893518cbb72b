#pragma once

namespace engine {

// Facts about the audio output of the running game.
class AudioSettings {
public:
    // Frames per second the mixer produces (recordings at this rate need no conversion).
    static int outputSampleRate();
};

}  // namespace engine
