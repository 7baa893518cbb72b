#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/PcmData.h"
#include "engine/audio/VoiceState.h"

namespace engine {

// The mixing settings of one audio source, as the device thread sees them.
struct SourceParams {
    float volume = 1.0f;
    float pitch = 1.0f;
    float panStereo = 0.0f;
    bool mute = false;
    int group = 0;       // mixer group index (0: Master)
    int priority = 128;  // 0 most important .. 256 least
};

// One request from the main thread to the mixer. Posted through MixerCore::Post
// and applied at the start of the next block the device renders.
struct MixerCommand {
    enum class Type {
        SetSource,     // creates the source when it is new
        RemoveSource,  // and all its voices
        Play,          // a new voice on a source
        StopSource,    // every voice of the source
        StopVoice,
        PauseSource,   // flag: paused
        Seek,          // position of a voice in clip frames
        SetLoop,       // flag: loop
        SetGroupGain,  // group, gain (linear, already multiplied down the group path)
        ReplaceData,   // voices playing data now play data2
        SetMaxVoices,  // group: the number of voices heard at once
    };
    Type type = Type::SetSource;
    uint32_t source = 0;
    uint64_t voice = 0;
    SourceParams params;
    std::shared_ptr<const PcmData> data, data2;
    std::shared_ptr<VoiceState> state;
    double position = 0;
    bool flag = false;
    bool oneShot = false;
    float scale = 1.0f;
    int group = 0;
    float gain = 1.0f;
};

}  // namespace engine
