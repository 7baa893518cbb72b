/*
 * Times one 10 ms block of the mixer by itself: every voice is set up through posted commands
 * before the loop, so the timed part is Render alone, called again and again on the same core.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/MixerCore.h"
#include "engine/audio/Synth.h"

using namespace engine;

// Mixing 32 voices (mono clips at mixed pitches, looping) for one 10 ms block at 48 kHz.
static void BM_Mix32VoicesOneBlock(benchmark::State& state) {
    MixerCore core(48000);
    auto clip = std::make_shared<PcmData>();
    clip->samples = Synth::Render(SynthRecipe::Note(0, Timbre::Bell, 2.0f));
    clip->frames = static_cast<int>(clip->samples.size());
    for (uint32_t i = 1; i <= 32; ++i) {
        MixerCommand s;
        s.type = MixerCommand::Type::SetSource;
        s.source = i;
        // Thirty-two voices at 0.03 add up to 0.96, which keeps the sum of one shared clip just
        // under its own peak level.
        s.params.volume = 0.03f;
        s.params.pitch = 0.5f + 0.05f * static_cast<float>(i);
        s.params.panStereo = -1.0f + static_cast<float>(i) / 16.0f;
        core.Post(s);
        MixerCommand p;
        p.type = MixerCommand::Type::Play;
        p.source = i;
        p.voice = i;
        p.data = clip;
        p.state = std::make_shared<VoiceState>();
        p.flag = true;
        core.Post(p);
    }
    // Render counts frames, while the buffer needs one float per channel for each of the 480.
    std::vector<float> out(480 * MixerCore::kChannels);
    for (auto _ : state) {
        core.Render(out.data(), 480);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = static_cast<double>(core.voiceCount());
}
BENCHMARK(BM_Mix32VoicesOneBlock);

BENCHMARK_MAIN();
