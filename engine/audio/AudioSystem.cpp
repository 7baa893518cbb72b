/*
 * Wires the audio module together: it picks the output device, builds the default mixer groups and
 * turns main-thread requests into commands for the mixer core. The core and recorder are shared
 * with whichever device opens, and the device pulls sound through them. Once a frame, EndFrame
 * advances the device and then flushes the recorder.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem() : _core(kSampleRate) {
    Engine* e = Engine::TryCurrent();
    // Without a current engine the system counts as headless, so SDL is never opened.
    bool headless = !e || e->config().headless;
    if (!headless) _device = SdlAudioDevice::Open(_core, _recorder);
    if (!_device) _device = std::make_unique<NullAudioDevice>(_core, _recorder);

    _mixer = std::make_unique<AudioMixer>();
    _mixer->set_name("MainMixer");
    AudioMixerGroup* master = _mixer->master();
    AudioMixerGroup* music = _mixer->AddGroup("Music", master);
    AudioMixerGroup* sfx = _mixer->AddGroup("SFX", master);
    _mixer->ExposeVolume("MasterVolume", master);
    _mixer->ExposeVolume("MusicVolume", music);
    _mixer->ExposeVolume("SFXVolume", sfx);
    // The device may already be rendering here, so gain changes travel as commands instead of
    // writing to the core directly.
    _mixer->SetGainListener([this](int group, float gain) {
        MixerCommand c;
        c.type = MixerCommand::Type::SetGroupGain;
        c.group = group;
        c.gain = gain;
        _core.Post(std::move(c));
    });
}

// Shutdown can run twice, since resetting an empty device and closing a closed recorder both do
// nothing.
AudioSystem::~AudioSystem() { Shutdown(); }

bool AudioSystem::RecordOutput(const std::filesystem::path& path) {
    if (!_recorder.Open(path, _core.sampleRate(), MixerCore::kChannels)) {
        Debug::LogError("Cannot write the audio output to " + path.string());
        return false;
    }
    return true;
}

void AudioSystem::StopRecording() { _recorder.Close(); }

void AudioSystem::SetMaxVoices(int voices) {
    MixerCommand c;
    c.type = MixerCommand::Type::SetMaxVoices;
    c.group = voices;
    _core.Post(std::move(c));
}

void AudioSystem::ReplaceClipData(std::shared_ptr<const PcmData> old, std::shared_ptr<const PcmData> now) {
    MixerCommand c;
    c.type = MixerCommand::Type::ReplaceData;
    c.data = std::move(old);
    c.data2 = std::move(now);
    _core.Post(std::move(c));
}

std::shared_ptr<AudioClip> AudioSystem::FindCachedClip(const std::string& key) const {
    auto it = _clips.find(key);
    return it == _clips.end() ? nullptr : it->second;
}

void AudioSystem::CacheClip(const std::string& key, std::shared_ptr<AudioClip> clip) { _clips[key] = std::move(clip); }

void AudioSystem::EndFrame() {
    // Advance comes before Flush, so what the null device mixes this frame is also written this
    // frame.
    if (_device) _device->Advance(Engine::Current().time().unscaledDeltaTime);
    _recorder.Flush();
}

void AudioSystem::Shutdown() {
    _device.reset();  // the device thread stops before the mixer goes
    _recorder.Close();
}

}  // namespace engine
