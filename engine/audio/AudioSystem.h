#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerCore.h"
#include "engine/audio/OutputRecorder.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioClip;

// The audio module's part of the frame: the game's mixer (Master -> Music, SFX
// with the exposed "MasterVolume", "MusicVolume", "SFXVolume"), the device (SDL
// output in a window, the null device when headless or when no card opens), the
// optional WAV recording of the output and the cache of synthesised clips.
class AudioSystem : public EngineSystem {
public:
    static constexpr int kSampleRate = 48000;

    AudioSystem();
    ~AudioSystem() override;

    AudioMixer& mixer() { return *_mixer; }
    MixerCore& core() { return _core; }
    int outputSampleRate() const { return _core.sampleRate(); }
    bool usesNullDevice() const { return !_device || _device->isNull(); }

    // Starts writing everything mixed from now on to a WAV file.
    bool RecordOutput(const std::filesystem::path& path);
    void StopRecording();
    uint64_t recordedFrames() const { return _recorder.framesWritten(); }

    // The number of voices heard at once; the least important of the rest are silent.
    void SetMaxVoices(int voices);

    uint32_t NewSourceId() { return ++_nextSource; }
    uint64_t NewVoiceId() { return ++_nextVoice; }
    void ReplaceClipData(std::shared_ptr<const PcmData> old, std::shared_ptr<const PcmData> now);

    // Clips made once and kept by their recipe's key.
    std::shared_ptr<AudioClip> FindCachedClip(const std::string& key) const;
    void CacheClip(const std::string& key, std::shared_ptr<AudioClip> clip);

    void EndFrame() override;
    void Shutdown() override;
    int Order() const override { return 100; }

private:
    MixerCore _core;
    OutputRecorder _recorder;
    std::unique_ptr<AudioDevice> _device;
    std::unique_ptr<AudioMixer> _mixer;
    std::map<std::string, std::shared_ptr<AudioClip>> _clips;
    uint32_t _nextSource = 0;
    uint64_t _nextVoice = 0;
};

}  // namespace engine
