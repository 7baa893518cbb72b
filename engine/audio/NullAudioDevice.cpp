/*
 * Converts elapsed seconds into whole frames and renders them block by block on the calling
 * thread.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

#include "engine/audio/MixerCore.h"
#include "engine/audio/OutputRecorder.h"

namespace engine {

NullAudioDevice::NullAudioDevice(MixerCore& mixer, OutputRecorder& recorder) : _mixer(mixer), _recorder(recorder) {}

int NullAudioDevice::sampleRate() const { return _mixer.sampleRate(); }

void NullAudioDevice::Advance(double seconds) {
    if (seconds <= 0) return;
    _owed += seconds * _mixer.sampleRate();
    // At 48000 Hz, 0.01001 s owes 480.48 frames: 480 are mixed now and 0.48 is carried over. The
    // small addition keeps rounding from losing a nearly whole frame.
    int frames = static_cast<int>(_owed + 1e-6);
    _owed -= frames;
    const int block = std::max(1, _mixer.sampleRate() / 100);  // 10 ms, like a device buffer
    _block.resize(static_cast<size_t>(block) * MixerCore::kChannels);
    while (frames > 0) {
        int n = std::min(frames, block);
        _mixer.Render(_block.data(), n);
        if (_recorder.isOpen()) _recorder.Append(_block.data(), n);
        frames -= n;
    }
}

}  // namespace engine
