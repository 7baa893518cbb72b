#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/MixerCore.h"
#include "engine/audio/OutputRecorder.h"
#include "engine/audio/SdlAudioDevice.h"

using namespace engine;

// The sound card path: SDL's own thread runs the mixer while this thread posts
// commands (the test driver is SDL's silent "dummy" output).
TEST(SdlAudioDevice, MixesOnTheDeviceThread) {
    MixerCore core(48000);
    OutputRecorder recorder;
    auto device = SdlAudioDevice::Open(core, recorder);
    if (!device) GTEST_SKIP() << "no SDL audio driver here";
    auto data = std::make_shared<PcmData>();
    data->samples.assign(48000, 0.25f);
    data->frames = 48000;
    auto state = std::make_shared<VoiceState>();
    MixerCommand play;
    play.type = MixerCommand::Type::Play;
    play.source = 1;
    play.voice = 1;
    play.data = data;
    play.state = state;
    play.flag = true;
    core.Post(play);
    // Commands keep coming while the device thread mixes.
    MixerCommand vol;
    vol.type = MixerCommand::Type::SetSource;
    vol.source = 1;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (state->position.load() == 0 && std::chrono::steady_clock::now() < until) {
        vol.params.volume = vol.params.volume > 0.5f ? 0.2f : 0.9f;
        core.Post(vol);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GT(state->position.load(), 0.0);
    EXPECT_FALSE(state->finished.load());
    device.reset();  // closes the device and its thread before the mixer goes
}
