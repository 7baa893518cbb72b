#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// The microphone as the phone engine offers it. A recording writes mono samples
// into an audio clip of lengthSec * frequency frames, round and round when it
// loops; GetPosition is the frame the next sample goes to. Samples arrive at the
// start of each frame. An empty device name means the first device.
class Microphone {
public:
    static std::vector<std::string> devices();
    // Null when the device does not exist or cannot record.
    static std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
    static void End(const std::string& deviceName);
    static bool IsRecording(const std::string& deviceName);
    static int GetPosition(const std::string& deviceName);
    // Any rate is converted: both are 0.
    static void GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq);
};

}  // namespace engine
