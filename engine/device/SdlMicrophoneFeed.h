#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/MicrophoneFeed.h"

namespace engine {

// A capture device through SDL. SDL's thread appends to a buffer under a short
// lock; the main thread takes what has arrived once a frame.
class SdlMicrophoneFeed : public MicrophoneFeed {
public:
    // Null when the device does not open. An empty name opens the default device.
    static std::unique_ptr<SdlMicrophoneFeed> Open(const std::string& device, int frequency);
    ~SdlMicrophoneFeed() override;
    void Pull(std::vector<float>& out, int due) override;

    // The capture devices SDL knows (the audio subsystem must be up).
    static std::vector<std::string> DeviceNames();

private:
    SdlMicrophoneFeed() = default;
    static void Callback(void* user, uint8_t* stream, int len);

    std::mutex _lock;
    std::vector<float> _arrived;
    size_t _limit = 0;
    uint32_t _device = 0;
};

}  // namespace engine
