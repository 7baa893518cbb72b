/*
 * Opens an SDL output whose callback renders each buffer straight from the mixer and passes the
 * same samples to the recorder. Open returns null on failure, so the caller can choose another
 * device.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/MixerCore.h"
#include "engine/audio/OutputRecorder.h"
#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(MixerCore& mixer, OutputRecorder& recorder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio output unavailable: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice(mixer, recorder));
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = MixerCore::kChannels;
    want.samples = 512;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = dev.get();
    SDL_AudioSpec have{};
    // SDL converts to what the card wants; the mixer keeps its own rate and layout.
    dev->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev->_device == 0) {
        Debug::LogWarning(std::string("Audio output unavailable: ") + SDL_GetError());
        // Balances the init above; the destructor skips its own quit because the device id is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    dev->_rate = mixer.sampleRate();
    // SDL opens devices paused, so callbacks begin only here, once the object is fully set up.
    SDL_PauseAudioDevice(dev->_device, 0);
    return dev;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_device) {
        // Closing waits for a running callback, so none can use this object afterwards.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* user, uint8_t* stream, int len) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    // A stereo float frame takes 8 bytes, so 4096 bytes make 512 frames.
    int frames = len / static_cast<int>(sizeof(float) * MixerCore::kChannels);
    auto* out = reinterpret_cast<float*>(stream);
    self->_mixer.Render(out, frames);
    self->_recorder.Append(out, frames);
}

}  // namespace engine
