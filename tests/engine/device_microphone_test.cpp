/*
 * Feeds the microphone from a file and checks which file samples reach the recording clip, and
 * when. Harness frames drive the recording, so the write position follows from the frame count and
 * the requested rate. UseFile has to come before Start, because a headless run has no device until
 * a file is given. An empty device name stands for that one device.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/device/Microphone.h"
#include "engine/device/MicrophoneSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// A ramp that names each sample by its index, so a test can see which one arrived where.
float Mark(int i) { return static_cast<float>(i % 1000) / 1000.0f; }

// Writes a mono file whose sample values follow Mark, so they repeat after 1000 samples. The name
// is fixed, so a second call with the same folder replaces the first file.
std::filesystem::path WriteRamp(const std::filesystem::path& dir, int frames, int frequency) {
    WavFile w;
    w.frequency = frequency;
    w.channels = 1;
    for (int i = 0; i < frames; ++i) w.samples.push_back(Mark(i));
    auto p = dir / "voice.wav";
    w.Write(p);
    return p;
}
}  // namespace

TEST(Microphone, HeadlessHasNoDeviceUnlessAFileIsGiven) {
    engine::testing::Harness h;
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_EQ(Microphone::Start("", true, 20, 48000), nullptr);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST(Microphone, FileFedRecordingAdvancesWithTheFramesAndHoldsTheFileSamples) {
    engine::testing::Harness h;
    auto& mic = Engine::Current().GetSystem<MicrophoneSystem>();
    mic.UseFile(WriteRamp(h.dataDir(), 48000 * 2, 48000));
    auto devices = Microphone::devices();
    ASSERT_EQ(devices.size(), 1u);

    auto clip = Microphone::Start(devices[0], true, 1, 48000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 48000);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_TRUE(Microphone::IsRecording(devices[0]));
    EXPECT_EQ(Microphone::GetPosition(devices[0]), 0);

    h.RunFrames(3);
    EXPECT_EQ(Microphone::GetPosition(""), 3 * 800);
    std::vector<float> got(4);
    // Three frames delivered samples 0 to 2399, so this read straddles the write position by two
    // samples on either side.
    clip->GetData(got, 2398);
    // Samples 2398, 2399 arrived; 2400 onwards not yet (still silent).
    EXPECT_NEAR(got[0], Mark(2398), 1e-4f);
    EXPECT_NEAR(got[1], Mark(2399), 1e-4f);
    EXPECT_EQ(got[2], 0.0f);

    // The 1 s buffer wraps: after 75 frames (1.25 s) the position is 0.25 s in,
    // and the start of the buffer holds the newest samples.
    h.RunFrames(72);
    // 75 frames are 60000 samples; less one full buffer of 48000 that leaves 12000.
    EXPECT_EQ(Microphone::GetPosition(""), 12000);
    clip->GetData(got, 0);
    EXPECT_NEAR(got[0], Mark(48000), 1e-4f);
    EXPECT_NEAR(got[3], Mark(48003), 1e-4f);

    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST(Microphone, ResamplesToTheAskedRateAndStopsWhenAOneShotBufferIsFull) {
    engine::testing::Harness h;
    auto& mic = Engine::Current().GetSystem<MicrophoneSystem>();
    mic.UseFile(WriteRamp(h.dataDir(), 24000, 24000));  // 1 s at 24 kHz
    auto clip = Microphone::Start("", false, 1, 12000);
    ASSERT_TRUE(clip);
    h.RunFrames(30);  // 0.5 s: 6000 frames at 12 kHz, every second file sample
    EXPECT_EQ(Microphone::GetPosition(""), 6000);
    std::vector<float> got(2);
    clip->GetData(got, 100);
    // Clip sample n comes from file sample 2n, so 100 and 101 hold file samples 200 and 202. The
    // tolerance of 0.001 is smaller than the 0.002 between them.
    EXPECT_NEAR(got[0], Mark(200), 1e-3f);
    EXPECT_NEAR(got[1], Mark(202), 1e-3f);
    // 61 frames would need 12200 samples, but the buffer holds 12000 and looping is off, so
    // recording ends by itself. The clip stays readable: its last sample, 11999, comes from file
    // sample 23998.
    h.RunFrames(31);
    EXPECT_FALSE(Microphone::IsRecording(""));
    clip->GetData(got, 11998);
    EXPECT_NEAR(got[1], Mark(23998), 1e-3f);
}

TEST(Microphone, RawFilesAndBadRequests) {
    engine::testing::Harness h;
    auto raw = h.dataDir() / "voice.raw";
    {
        // The inner block closes the stream, so the bytes are on disk before UseFile is given the
        // path.
        std::ofstream out(raw, std::ios::binary);
        const int16_t v[] = {16384, -16384, 8192};
        out.write(reinterpret_cast<const char*>(v), sizeof(v));
    }
    auto& mic = Engine::Current().GetSystem<MicrophoneSystem>();
    mic.UseFile(raw);
    // A zero length, a zero rate and an unknown device name each return null, and none of them
    // prevents the valid Start that follows.
    EXPECT_EQ(Microphone::Start("", true, 0, 48000), nullptr);
    EXPECT_EQ(Microphone::Start("", true, 1, 0), nullptr);
    EXPECT_EQ(Microphone::Start("Another mic", true, 1, 48000), nullptr);
    auto clip = Microphone::Start("", true, 1, 48000);
    ASSERT_TRUE(clip);
    h.RunFrames(1);
    std::vector<float> got(4);
    clip->GetData(got, 0);
    // Raw data is read as 16-bit samples divided by 32768: 16384 becomes 0.5 and 8192 becomes
    // 0.25. Past the end of the file the clip stays silent.
    EXPECT_EQ(got, (std::vector<float>{0.5f, -0.5f, 0.25f, 0.0f}));

    mic.UseFile(h.dataDir() / "missing.wav");
    EXPECT_EQ(Microphone::Start("", true, 1, 48000), nullptr);
}
