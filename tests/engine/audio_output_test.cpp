#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Core.h"
#include "tests/engine/AudioTestUtil.h"

using namespace engine;
using namespace audio_test;

// The whole road: synthesised clips through a source, the mixer and the null
// device into a WAV file that holds real sound without clipping.
TEST(AudioOutput, SynthClipsPlayedToAWavFileContainSound) {
    engine::testing::Harness h;
    AudioSource* s = NewSource();
    s->PlayOneShot(Synth::WinJingle());
    h.RunFrames(60);
    s->PlayOneShot(Synth::LoseSting());
    WavFile w = Record(h, 40);
    ASSERT_EQ(w.channels, 2);
    ASSERT_EQ(w.frequency, 48000);
    EXPECT_EQ(w.frames(), 40 * 800);
    EXPECT_GT(Rms(w.samples), 0.05f);
    EXPECT_LT(Peak(w.samples), 0.75f);  // -3 dBFS and a little room
}

TEST(AudioOutput, RecordingKeepsAPlayableHeaderWhileItRuns) {
    engine::testing::Harness h;
    auto& audio = Engine::Current().GetSystem<AudioSystem>();
    auto path = h.dataDir() / "live.wav";
    ASSERT_TRUE(audio.RecordOutput(path));
    NewSource()->PlayOneShot(Synth::Click());
    h.RunFrames(6);
    auto partial = WavFile::Read(path);  // not closed yet
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->frames(), 6 * 800);
    EXPECT_FALSE(audio.RecordOutput(h.dataDir() / "no-such-dir" / "x.wav"));
}

TEST(WavFileFormat, ReadsTheCommonSampleFormatsAndRefusesOthers) {
    engine::testing::Harness h;
    // 16-bit stereo written by us reads back within a quantisation step.
    WavFile w;
    w.channels = 2;
    w.frequency = 22050;
    w.samples = {0.5f, -0.5f, 1.0f, -1.0f, 0.0f, 0.25f};
    ASSERT_TRUE(w.Write(h.dataDir() / "a.wav"));
    auto r = WavFile::Read(h.dataDir() / "a.wav");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->channels, 2);
    EXPECT_EQ(r->frequency, 22050);
    ASSERT_EQ(r->samples.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(r->samples[i], w.samples[i], 1.0f / 16000);

    // 32-bit float mono with a data chunk that claims more than the file holds.
    auto bytes = WavFile::Header16(1, 8000, 3);
    bytes[20] = 3;                         // format: float
    bytes[32] = 4;                         // block align
    bytes[34] = 32;                        // bits
    bytes[28] = 0x00; bytes[29] = 0x7D; bytes[30] = 0; bytes[31] = 0;  // byte rate 32000
    bytes[40] = 100;                       // data size beyond the end
    float vals[] = {0.75f, -0.125f};
    const auto* p = reinterpret_cast<const uint8_t*>(vals);
    bytes.insert(bytes.end(), p, p + sizeof(vals));
    std::string err;
    auto f = WavFile::Parse(bytes, &err);
    ASSERT_TRUE(f) << err;
    ASSERT_EQ(f->samples.size(), 2u);
    EXPECT_FLOAT_EQ(f->samples[0], 0.75f);
    EXPECT_FLOAT_EQ(f->samples[1], -0.125f);

    const std::vector<std::vector<uint8_t>> bad = {
        {}, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, std::vector<uint8_t>(WavFile::Header16(1, 0, 0)),
    };
    for (const auto& b : bad) EXPECT_FALSE(WavFile::Parse(b).has_value());
    EXPECT_FALSE(WavFile::Read(h.dataDir() / "missing.wav").has_value());
}
