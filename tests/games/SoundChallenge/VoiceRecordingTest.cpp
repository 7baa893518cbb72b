#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/testing/Harness.h"
#include "hub/Microphone/MicroLoudnessController.h"
#include "tools/voice_wav/VoiceSynth.h"

// The scripted voice plays rely on the recording being heard exactly where its
// parts say: voice in every frame of a voiced part, silence in every silent one.
TEST(VoiceRecording, TheMicrophoneMeterHearsEveryFrameOfAVoicedPartAndNothingInSilence) {
    engine::testing::Harness h;
    auto* meter = engine::GameObject::Create("micro")->AddComponent<MicroLoudnessController>();
    for (int rate : {44100, 48000}) {
        std::vector<VoiceSynth::Part> parts;
        std::string why;
        ASSERT_TRUE(VoiceSynth::ParsePattern("silence:0.5,steady:2,silence:1,shout:1,silence:0.5", parts, &why)) << why;
        auto clip = engine::AudioClip::FromSamples("voice", VoiceSynth::Render(parts, rate), 1, rate);
        // Every frame's window, at a frame rate that drifts against the voice (and at 60).
        for (double fps : {60.0, 57.3}) {
            int frames = static_cast<int>(5.0 * fps), unheard = 0, heardInSilence = 0;
            for (int f = 1; f < frames; ++f) {
                double t = f / fps;
                float loudness = meter->GetLoudnessFromAudioClip(static_cast<int>(t * rate), clip.get());
                // Voiced: 0.5..2.5 s and 3.5..4.5 s, past each part's soft 30 ms attack and before its release.
                bool voiced = (t > 0.54 && t < 2.47) || (t > 3.54 && t < 4.47);
                bool silent = t < 0.5 || (t > 2.5 && t < 3.5) || t > 4.5;
                unheard += voiced && loudness == 0.0f;
                heardInSilence += silent && loudness > 0.0f;
            }
            EXPECT_EQ(unheard, 0) << rate << " Hz at " << fps << " frames a second";
            EXPECT_EQ(heardInSilence, 0) << rate << " Hz at " << fps << " frames a second";
        }
    }
}
