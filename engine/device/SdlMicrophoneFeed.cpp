/*
 * Captures audio on SDL's thread and hands it to the main thread. Callback appends to a shared
 * buffer and Pull empties it, both under the same lock.
 */
#include "engine/device/SdlMicrophoneFeed.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace engine {

std::vector<std::string> SdlMicrophoneFeed::DeviceNames() {
    std::vector<std::string> out;
    // The argument 1 asks for capture devices. SDL may answer -1 when it can't tell, and the loop
    // then doesn't run.
    int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
    return out;
}

std::unique_ptr<SdlMicrophoneFeed> SdlMicrophoneFeed::Open(const std::string& device, int frequency) {
    std::unique_ptr<SdlMicrophoneFeed> feed(new SdlMicrophoneFeed());
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlMicrophoneFeed::Callback;
    want.userdata = feed.get();
    SDL_AudioSpec have{};
    feed->_limit = static_cast<size_t>(frequency) * 2;  // keep at most 2 s if frames stall
    // The last 0 allows no changes to the format, so SDL converts and Callback can read mono
    // floats.
    feed->_device = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
    if (feed->_device == 0) {
        Debug::LogWarning(std::string("Microphone could not open: ") + SDL_GetError());
        return nullptr;
    }
    // SDL opens devices paused; no samples arrive before this.
    SDL_PauseAudioDevice(feed->_device, 0);
    return feed;
}

SdlMicrophoneFeed::~SdlMicrophoneFeed() {
    // Closed before the members go, as the callback uses the lock and buffer.
    if (_device) SDL_CloseAudioDevice(_device);
}

void SdlMicrophoneFeed::Callback(void* user, uint8_t* stream, int len) {
    auto* self = static_cast<SdlMicrophoneFeed*>(user);
    const auto* in = reinterpret_cast<const float*>(stream);
    size_t n = static_cast<size_t>(len) / sizeof(float);
    std::lock_guard<std::mutex> g(self->_lock);
    self->_arrived.insert(self->_arrived.end(), in, in + n);
    // Drops the oldest samples: at 48000 Hz the limit is 96000, so 96500 held loses the first 500.
    if (self->_arrived.size() > self->_limit)
        self->_arrived.erase(self->_arrived.begin(),
                             self->_arrived.begin() + static_cast<std::ptrdiff_t>(self->_arrived.size() - self->_limit));
}

void SdlMicrophoneFeed::Pull(std::vector<float>& out, int) {
    std::lock_guard<std::mutex> g(_lock);
    out.insert(out.end(), _arrived.begin(), _arrived.end());
    _arrived.clear();
}

}  // namespace engine
