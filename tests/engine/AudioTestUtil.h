#pragma once
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/testing/Harness.h"

namespace audio_test {

// A clip holding one value in every sample: mixing it shows gains as plain numbers.
inline std::shared_ptr<engine::AudioClip> Constant(float value, float seconds, int channels = 1,
                                                   int frequency = 48000) {
    int frames = static_cast<int>(seconds * static_cast<float>(frequency));
    return engine::AudioClip::FromSamples("constant", std::vector<float>(static_cast<size_t>(frames * channels), value),
                                          channels, frequency);
}

// Records what the mixer plays during the given frames and reads it back.
inline engine::WavFile Record(engine::testing::Harness& h, int frames, const std::string& name = "out.wav") {
    auto& audio = engine::Engine::Current().GetSystem<engine::AudioSystem>();
    auto path = h.dataDir() / name;
    audio.RecordOutput(path);
    h.RunFrames(frames);
    audio.StopRecording();
    auto wav = engine::WavFile::Read(path);
    return wav ? *wav : engine::WavFile{};
}

// Left-channel sample at a frame of a stereo recording.
inline float Left(const engine::WavFile& w, int frame) { return w.samples[static_cast<size_t>(frame) * 2]; }
inline float Right(const engine::WavFile& w, int frame) { return w.samples[static_cast<size_t>(frame) * 2 + 1]; }

inline float Rms(const std::vector<float>& x) {
    double s = 0;
    for (float v : x) s += static_cast<double>(v) * v;
    return x.empty() ? 0.0f : static_cast<float>(std::sqrt(s / static_cast<double>(x.size())));
}
inline float Peak(const std::vector<float>& x) {
    float p = 0;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
}

inline engine::AudioSource* NewSource(const char* name = "Source") {
    auto* go = engine::GameObject::Create(name);
    return go->AddComponent<engine::AudioSource>();
}

}  // namespace audio_test
