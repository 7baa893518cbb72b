/*
 * Plays constant-level clips through an AudioSource inside a test harness and checks the reported
 * play position and the level of the recorded mix. Since a clip from Constant holds one level, the
 * value of a recorded sample tells which sounds were mixed at that moment. Time moves on when the
 * harness runs or records frames, 800 samples apiece, so positions can be compared exactly. The
 * usual order is to set a clip, call Play, advance frames, then read the source or the recording.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "tests/engine/AudioTestUtil.h"

using namespace engine;
using namespace audio_test;

namespace {
constexpr int kFrame = 800;  // sample frames per 1/60 s frame at 48 kHz
}

TEST(AudioSource, PlaysToTheEndInStepWithTheFrames) {
    engine::testing::Harness h;
    AudioSource* s = NewSource();
    s->set_clip(Constant(0.1f, 0.5f));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), 0);
    h.RunFrames(15);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), 15 * kFrame);
    EXPECT_NEAR(s->time(), 0.25f, 1e-4f);
    // 31 frames make 24800 samples against a clip of 24000, so the source has stopped by itself
    // and its position is back at 0 rather than left at the end.
    h.RunFrames(16);  // past 0.5 s
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST(AudioSource, LoopWrapsAndPitchScalesTheRate) {
    engine::testing::Harness h;
    AudioSource* s = NewSource();
    s->set_clip(Constant(0.1f, 0.5f));
    s->set_loop(true);
    s->Play();
    h.RunFrames(45);  // 0.75 s
    EXPECT_TRUE(s->isPlaying());
    // 45 frames are 36000 samples; less one pass of 24000 that leaves 12000, or 0.25 s into the
    // second pass.
    EXPECT_NEAR(s->time(), 0.25f, 1e-3f);

    AudioSource* fast = NewSource("Fast");
    fast->set_clip(Constant(0.1f, 2.0f, 1, 24000));  // half-rate clip: resampled
    fast->set_pitch(2.0f);
    fast->Play();
    h.RunFrames(30);
    // time() counts seconds of the clip: 0.5 s of frames at pitch 2 gives 1.0, and the clip's 24
    // kHz rate does not change that.
    EXPECT_NEAR(fast->time(), 1.0f, 1e-3f);  // twice as fast as real time
}

TEST(AudioSource, PauseKeepsThePositionAndUnPauseGoesOn) {
    engine::testing::Harness h;
    AudioSource* s = NewSource();
    s->set_clip(Constant(0.3f, 3.0f));
    s->Play();
    h.RunFrames(20);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    int at = s->timeSamples();
    EXPECT_EQ(at, 20 * kFrame);
    WavFile paused = Record(h, 30, "paused.wav");
    EXPECT_EQ(s->timeSamples(), at);
    EXPECT_EQ(Peak(paused.samples), 0.0f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    h.RunFrames(10);
    // The 30 frames recorded during the pause do not count: 20 before it and 10 after it make 30.
    EXPECT_EQ(s->timeSamples(), 30 * kFrame);

    // Play restarts from the beginning, even from a pause.
    s->Pause();
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    h.RunFrames(1);
    EXPECT_EQ(s->timeSamples(), kFrame);
}

TEST(AudioSource, OneShotsOverlapEachOtherAndTheClip) {
    engine::testing::Harness h;
    AudioSource* s = NewSource();
    auto shot = Constant(0.2f, 0.5f);
    s->PlayOneShot(shot);
    h.RunFrames(6);  // 0.1 s later the second one starts
    s->PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    WavFile w = Record(h, 60);
    // Both sound together until the first ends 0.4 s into the recording.
    EXPECT_NEAR(Left(w, 100), 0.3f, 1e-3f);
    // Sample 19700 lies just past the first shot's end at 19200, which leaves the second one's
    // 0.1. The 60 recorded frames outlast that one too, so the source then reports that it is not
    // playing.
    EXPECT_NEAR(Left(w, 48000 * 4 / 10 + 500), 0.1f, 1e-3f);
    EXPECT_FALSE(s->isPlaying());

    // A new clip ends the old one but not the one-shots.
    s->set_clip(Constant(0.1f, 1.0f));
    s->Play();
    s->PlayOneShot(shot);
    h.RunFrames(2);
    s->set_clip(Constant(0.05f, 1.0f));
    WavFile swapped = Record(h, 3, "swapped.wav");
    // The old clip would add 0.1 and the new one 0.05, so 0.2 means the one-shot sounds alone:
    // setting a clip does not start it. The one-shot by itself keeps isPlaying true.
    EXPECT_NEAR(Left(swapped, 1000), 0.2f, 1e-3f);
    EXPECT_TRUE(s->isPlaying());

    // Stop silences the clip and every one-shot of the source.
    s->set_clip(Constant(0.1f, 1.0f));
    s->Play();
    s->PlayOneShot(shot);
    h.RunFrames(2);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    WavFile after = Record(h, 5, "after.wav");
    // The check starts 2000 samples in, about 42 ms, so the very beginning of the recording is not
    // held to silence.
    EXPECT_EQ(Peak(std::vector<float>(after.samples.begin() + 2000, after.samples.end())), 0.0f);
}

TEST(AudioSource, TimeSetAfterPlayJumpsAndBeforePlayIsWherePlayStarts) {
    engine::testing::Harness h;
    AudioSource* s = NewSource();
    s->set_clip(Constant(0.1f, 4.0f));
    s->Play();
    s->set_time(2.0f);
    EXPECT_NEAR(s->time(), 2.0f, 1e-4f);
    h.RunFrames(6);
    EXPECT_NEAR(s->time(), 2.1f, 1e-3f);
    s->Stop();
    EXPECT_EQ(s->time(), 0.0f);
    // Unlike the position left by a pause, one set while stopped is where the next Play begins:
    // 48000 + 2400 = 50400.
    s->set_timeSamples(48000);
    s->Play();
    h.RunFrames(3);
    EXPECT_EQ(s->timeSamples(), 48000 + 3 * kFrame);
}

TEST(AudioSource, MutePanAndVolumeShapeTheMix) {
    struct Case {
        float volume, pan;
        bool mute;
        float left, right;
    };
    // Pan lowers the opposite side and leaves the near side at full level: 0.5 gives left 0.4 * (1
    // - 0.5) = 0.2 and right 0.4. In the centre both sides stay at full level.
    const Case cases[] = {
        {1.0f, 0.0f, false, 0.4f, 0.4f}, {0.5f, 0.0f, false, 0.2f, 0.2f}, {1.0f, -1.0f, false, 0.4f, 0.0f},
        {1.0f, 0.5f, false, 0.2f, 0.4f}, {1.0f, 0.0f, true, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // A new harness for each case keeps the previous case's source out of the mix.
        engine::testing::Harness h;
        AudioSource* s = NewSource();
        s->set_volume(c.volume);
        s->set_panStereo(c.pan);
        s->set_mute(c.mute);
        s->set_clip(Constant(0.4f, 1.0f));
        s->Play();
        WavFile w = Record(h, 3);
        EXPECT_NEAR(Left(w, 1000), c.left, 1e-3f) << c.volume << " " << c.pan;
        EXPECT_NEAR(Right(w, 1000), c.right, 1e-3f) << c.volume << " " << c.pan;
        EXPECT_TRUE(s->isPlaying());  // a muted source still plays
    }
}

TEST(AudioSource, EnableDisableAndDestroy) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("Music");
    // The object is inactive before the component is added, so the callback can set the clip
    // without playback starting yet.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>([](AudioSource& a) { a.set_clip(Constant(0.1f, 1.0f)); });
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);  // playOnAwake: plays when enabled
    EXPECT_TRUE(s->isPlaying());
    h.RunFrames(3);
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());

    go->SetActive(true);
    h.RunFrames(1);
    Destroy(go);
    h.RunFrames(1);
    WavFile w = Record(h, 3);
    EXPECT_EQ(Peak(w.samples), 0.0f);
    EXPECT_EQ(Engine::Current().GetSystem<AudioSystem>().core().voiceCount(), 0u);
}

// Over the voice limit the most important sources are heard; the rest keep time silently.
TEST(AudioSource, PriorityDecidesWhoIsHeardOverTheVoiceLimit) {
    engine::testing::Harness h;
    Engine::Current().GetSystem<AudioSystem>().SetMaxVoices(1);
    AudioSource* low = NewSource("Low");
    low->set_priority(200);
    low->set_clip(Constant(0.25f, 2.0f));
    AudioSource* high = NewSource("High");
    // The smaller number wins, so 10 is heard over 200 although the other source started first.
    // The levels differ to show who is heard: 0.125 for this one, 0.25 for the other, 0.375 if
    // both were mixed.
    high->set_priority(10);
    high->set_clip(Constant(0.125f, 2.0f));
    low->Play();
    high->Play();
    WavFile w = Record(h, 6);
    EXPECT_NEAR(Left(w, 2000), 0.125f, 1e-3f);
    EXPECT_TRUE(low->isPlaying());
    // The unheard source advances at the same pace, so it comes in at its proper place once the
    // voice is free.
    EXPECT_EQ(low->timeSamples(), high->timeSamples());
    high->Stop();
    WavFile after = Record(h, 6, "after.wav");
    EXPECT_NEAR(Left(after, 2000), 0.25f, 1e-3f);
}

// Writing into a clip while it plays reaches the playing voice, and readers see
// the written samples (wrapping round the end like a looping buffer).
TEST(AudioClipData, SetDataWhilePlayingAndWrappedReads) {
    engine::testing::Harness h;
    auto clip = Constant(0.1f, 1.0f);
    AudioSource* s = NewSource();
    s->set_clip(clip);
    s->set_loop(true);
    s->Play();
    h.RunFrames(1);
    std::vector<float> loud(48000, 0.6f);
    ASSERT_TRUE(clip->SetData(loud, 0));
    // The write happens during playback and before the recording, so reading 0.6 instead of 0.1
    // shows that the voice does not play from data copied at Play.
    WavFile w = Record(h, 2);
    EXPECT_NEAR(Left(w, 100), 0.6f, 1e-3f);

    std::vector<float> marks = {1, 2, 3, 4};
    // From offset 47998 the values 1 and 2 fill the last two samples, and 3 and 4 land on samples
    // 0 and 1.
    clip->SetData(marks, 47998);
    std::vector<float> read(4);
    ASSERT_TRUE(clip->GetData(read, 47998));
    EXPECT_EQ(read, marks);
    EXPECT_EQ(clip->samples(), 48000);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(AudioClip::Create("bad", 0, 1, 48000), nullptr);
}
