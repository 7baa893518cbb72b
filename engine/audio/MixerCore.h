#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/MixerCommand.h"

namespace engine {

// The mixer proper: sources, their voices and the group gains, mixed into
// interleaved stereo float blocks. Render runs on the audio device's thread (or
// on the main thread for the null device); the main thread only posts commands,
// which wait under a short lock until the next block takes them.
class MixerCore {
public:
    static constexpr int kChannels = 2;
    static constexpr int kMaxGroups = 16;
    static constexpr int kDefaultMaxVoices = 32;

    explicit MixerCore(int sampleRate);
    MixerCore(const MixerCore&) = delete;
    MixerCore& operator=(const MixerCore&) = delete;

    int sampleRate() const { return _rate; }

    // Any thread.
    void Post(MixerCommand c);
    // Device thread: mixes the next frames into out (frames * 2 floats).
    void Render(float* out, int frames);

    // Device-thread state, for tests that run the mixer on one thread.
    size_t voiceCount() const { return _voices.size(); }

private:
    struct Source {
        uint32_t id = 0;
        SourceParams params;
        bool paused = false;
    };
    struct Voice {
        uint64_t id = 0;
        uint32_t source = 0;
        std::shared_ptr<const PcmData> data;
        std::shared_ptr<VoiceState> state;
        double position = 0;
        float scale = 1.0f;
        float gainL = 0, gainR = 0;  // gains at the end of the last block (ramps start here)
        int fadeOut = -1;            // frames left of the stop fade; -1 while playing
        bool loop = false;
        bool started = false;
        bool audible = true;
    };

    void Apply(MixerCommand& c);
    Source* FindSource(uint32_t id);
    Voice* FindVoice(uint64_t id);
    void StopVoice(Voice& v);
    void ChooseAudible();
    // Mixes one voice into out; false when it has ended.
    bool MixVoice(Voice& v, const Source& s, float* out, int frames);

    // Brings loud moments under the ceiling with a gain that recovers smoothly,
    // so overlapping sounds never clip.
    void Limit(float* out, int frames);

    const int _rate;
    float _limiterEnvelope = 0;  // the held peak level of the output
    std::mutex _lock;
    std::vector<MixerCommand> _pending;
    std::vector<MixerCommand> _working;
    std::vector<Source> _sources;
    std::vector<Voice> _voices;
    std::vector<size_t> _order;
    std::array<float, kMaxGroups> _groupGain{};
    int _maxVoices = kDefaultMaxVoices;
};

}  // namespace engine
