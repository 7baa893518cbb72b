#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "tests/engine/AudioTestUtil.h"

using namespace engine;
using namespace audio_test;

TEST(AudioMixerLaw, DecibelsToLinear) {
    struct Case {
        float dB, gain, tolerance;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1e-6f}, {-6.0f, 0.501f, 0.002f}, {-20.0f, 0.1f, 1e-4f},
        {-80.0f, 0.0f, 0.0f}, {-200.0f, 0.0f, 0.0f}, {+6.0f, 1.995f, 0.002f},
    };
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.dB), c.gain, c.tolerance) << c.dB;
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0.0f), -80.0f);
}

TEST(AudioMixerLaw, ExposedParametersAreTheThreeGroupVolumes) {
    engine::testing::Harness h;
    AudioMixer& mixer = Engine::Current().GetSystem<AudioSystem>().mixer();
    for (const char* name : {"MasterVolume", "MusicVolume", "SFXVolume"}) {
        float v = 99;
        ASSERT_TRUE(mixer.GetFloat(name, v)) << name;
        EXPECT_EQ(v, 0.0f);
        EXPECT_TRUE(mixer.SetFloat(name, -12.5f));
        ASSERT_TRUE(mixer.GetFloat(name, v));
        EXPECT_EQ(v, -12.5f);
    }
    float v = 5;
    EXPECT_FALSE(mixer.SetFloat("VoiceVolume", -3));
    EXPECT_FALSE(mixer.GetFloat("VoiceVolume", v));
    EXPECT_EQ(v, 5.0f);
    // Out-of-range values stop at the floor and the ceiling.
    mixer.SetFloat("MusicVolume", -500);
    mixer.GetFloat("MusicVolume", v);
    EXPECT_EQ(v, -80.0f);
    mixer.SetFloat("MusicVolume", 50);
    mixer.GetFloat("MusicVolume", v);
    EXPECT_EQ(v, 20.0f);

    ASSERT_EQ(mixer.FindMatchingGroups("Music").size(), 1u);
    EXPECT_EQ(mixer.FindMatchingGroups("Music")[0]->path(), "Master/Music");
    EXPECT_EQ(mixer.FindMatchingGroups("Master/SFX").size(), 1u);
    EXPECT_TRUE(mixer.FindMatchingGroups("usic").empty());
}

// The group volumes reach the sound: a constant 0.5 routed through SFX comes out
// scaled by SFX and Master together.
TEST(AudioMixerLaw, GroupVolumesScaleTheOutput) {
    struct Case {
        float masterDb, sfxDb, expected;
    };
    const Case cases[] = {
        {0, 0, 0.5f}, {0, -6, 0.2506f}, {-6, -6, 0.1256f}, {0, -80, 0.0f}, {-80, 0, 0.0f},
    };
    for (const auto& c : cases) {
        engine::testing::Harness h;
        AudioMixer& mixer = Engine::Current().GetSystem<AudioSystem>().mixer();
        mixer.SetFloat("MasterVolume", c.masterDb);
        mixer.SetFloat("SFXVolume", c.sfxDb);
        AudioSource* s = NewSource();
        s->set_outputAudioMixerGroup(mixer.FindMatchingGroups("SFX")[0]);
        s->set_clip(Constant(0.5f, 2.0f));
        s->set_loop(true);
        s->Play();
        WavFile w = Record(h, 10);
        ASSERT_GT(w.frames(), 4000);
        EXPECT_NEAR(Left(w, 4000), c.expected, 0.001f) << c.masterDb << " " << c.sfxDb;
        EXPECT_NEAR(Right(w, 4000), c.expected, 0.001f);
    }
}

// A volume change glides over one block instead of jumping (no zipper clicks),
// and then holds the new value.
TEST(AudioMixerLaw, VolumeChangesRampWithinABlock) {
    MixerCore core(48000);
    auto data = std::make_shared<PcmData>();
    data->samples.assign(48000, 0.5f);
    data->frames = 48000;
    MixerCommand src;
    src.type = MixerCommand::Type::SetSource;
    src.source = 1;
    core.Post(src);
    MixerCommand play;
    play.type = MixerCommand::Type::Play;
    play.source = 1;
    play.voice = 1;
    play.data = data;
    play.state = std::make_shared<VoiceState>();
    core.Post(play);
    std::vector<float> out(960);
    core.Render(out.data(), 480);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    src.params.volume = 0.0f;
    core.Post(src);
    core.Render(out.data(), 480);
    EXPECT_GT(out[2 * 10], 0.45f);
    EXPECT_LT(out[2 * 470], 0.025f);
    for (int i = 1; i < 480; ++i) EXPECT_LE(out[2 * i], out[2 * (i - 1)] + 1e-6f);
    core.Render(out.data(), 480);
    EXPECT_EQ(Peak(out), 0.0f);
}

namespace {
// Plays a constant level on its own source in the core, as voice `id`.
void PlayConstant(MixerCore& core, uint32_t id, float level) {
    auto data = std::make_shared<PcmData>();
    data->samples.assign(48000, level);
    data->frames = 48000;
    MixerCommand src;
    src.type = MixerCommand::Type::SetSource;
    src.source = id;
    core.Post(src);
    MixerCommand play;
    play.type = MixerCommand::Type::Play;
    play.source = id;
    play.voice = id;
    play.data = data;
    play.state = std::make_shared<VoiceState>();
    core.Post(play);
}
}  // namespace

// Sounds that overlap above full scale are turned down under -1 dBFS instead of
// being cut flat at full scale; when the loud part ends the gain comes back.
TEST(AudioMixerLaw, OverlappingLoudSoundsAreLimitedNotClipped) {
    MixerCore core(48000);
    PlayConstant(core, 1, 0.8f);
    PlayConstant(core, 2, 0.8f);
    std::vector<float> out(2 * 4800);
    core.Render(out.data(), 4800);
    float peak = Peak(out);
    EXPECT_LE(peak, 0.8915f);
    EXPECT_GT(peak, 0.85f);
    for (float v : out) EXPECT_LT(std::fabs(v), 0.999f);

    // One of them stops: the level recovers to the single sound within a fraction of a second.
    MixerCommand stop;
    stop.type = MixerCommand::Type::StopSource;
    stop.source = 2;
    stop.voice = 2;
    core.Post(stop);
    for (int i = 0; i < 4; ++i) core.Render(out.data(), 4800);
    EXPECT_NEAR(out[2 * 4700], 0.8f, 0.002f);
}
