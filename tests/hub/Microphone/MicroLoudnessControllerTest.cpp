/*
 * Checks the microphone loudness controller from the arithmetic up to its life in a running scene.
 * The first test calls the averaging function directly on hand-made clips. The others set a
 * permission mode, feed a voice file as the microphone, create the controller and run a few
 * frames, then compare the answers it reported, the recording state and the loudness. The
 * permission mode and the voice file have to be in place before those frames run, because the
 * controller asks and starts recording during them.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/device/Microphone.h"
#include "engine/device/MicrophoneSystem.h"
#include "engine/device/Permission.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "hub/Microphone/MicroLoudnessController.h"
#include "hub/Panels/PanelMessage.h"
#include "framework/UI/UIController.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;

namespace {

// One channel means one float per position, so a case's position counts directly into its sample
// list.
std::shared_ptr<AudioClip> ClipOf(std::vector<float> samples) {
    return AudioClip::FromSamples("buffer", std::move(samples), 1, 48000);
}

// A voice file of a steady level, fed to the engine as the microphone.
void FeedSteadyVoice(const engine::testing::Harness& h, float level) {
    WavFile w;
    w.frequency = 48000;
    w.channels = 1;
    // Four seconds of one value: the mean size of a window is then the size of the level, wherever
    // the recording stands. A level of -0.4 reads as 0.4.
    w.samples.assign(48000 * 4, level);
    auto path = h.dataDir() / "voice.wav";
    w.Write(path);
    // A harness has no microphone until this call, which the test of the missing microphone relies
    // on.
    Engine::Current().GetSystem<MicrophoneSystem>().UseFile(path);
}

// Keeps the answers in order, so comparing with a one-element list also catches a second, unwanted
// answer.
struct Answers {
    std::vector<bool> got;
};

// The listener is added before a frame runs, so an answer given in the first frames is not missed.
MicroLoudnessController* MakeController(Answers& answers) {
    auto* c = GameObject::Create("micro")->AddComponent<MicroLoudnessController>();
    c->onPermissionGranted.Add([&answers](bool granted) { answers.got.push_back(granted); });
    return c;
}

// A scene's panel registry holding the toast panel.
Text* MakeMessagePanel() {
    auto* root = GameObject::Create("UI");
    auto* panelGo = GameObject::Create("PanelMessage");
    panelGo->transform()->SetParent(root->transform());
    panelGo->AddComponent<CanvasGroup>();
    auto* textGo = GameObject::Create("Text");
    textGo->transform()->SetParent(panelGo->transform());
    auto* text = textGo->AddComponent<Text>();
    // Starts hidden, so finding it active later proves that a message was shown.
    textGo->SetActive(false);
    panelGo->AddComponent<PanelMessage>([text](PanelMessage& p) { p._messageText = text; });
    // Added last, when the panel is already a finished child of the root.
    root->AddComponent<UIController>();
    return text;
}

}  // namespace

TEST(MicroLoudness, MeanOfTheWindowBeforeThePosition) {
    engine::testing::Harness h;
    auto* c = GameObject::Create("micro")->AddComponent<MicroLoudnessController>();
    std::vector<float> half(64, 0.0f);
    // 32 samples of 0.3 and 32 of silence give 32 * 0.3 / 64 = 0.15.
    for (int i = 0; i < 32; ++i) half[static_cast<size_t>(i)] = 0.3f;
    std::vector<float> ramp(128, 0.0f);
    // Loud in samples 0 to 63 and silent from 64 on, so an off-by-one in the window changes the
    // result.
    for (int i = 0; i < 64; ++i) ramp[static_cast<size_t>(i)] = 0.5f;
    struct Case {
        const char* what;
        std::vector<float> samples;
        int position;
        float loudness;
    };
    // The window is the 64 samples before the position, the position itself excluded. At 65 it
    // covers samples 1 to 64, which is 63 loud and one silent: 0.5 * 63 / 64, about 0.492. At 63
    // it would have to begin at -1, so the result is 0. A mean under the threshold also becomes
    // exactly 0, as the 0.05 case shows.
    const Case cases[] = {
        {"quiet voice under the threshold", std::vector<float>(64, 0.05f), 64, 0.0f},
        {"negative samples count by their size", std::vector<float>(64, -0.2f), 64, 0.2f},
        {"half loud, half silent", half, 64, 0.15f},
        {"fewer than 64 samples before the position", std::vector<float>(64, 0.5f), 63, 0.0f},
        {"position 64 averages samples 0 to 63", ramp, 64, 0.5f},
        {"the window moves with the position", ramp, 65, 0.5f * 63.0f / 64.0f},
    };
    for (const Case& k : cases) {
        auto clip = ClipOf(k.samples);
        EXPECT_NEAR(c->GetLoudnessFromAudioClip(k.position, clip.get()), k.loudness, 1e-5f) << k.what;
    }
    // A missing clip counts as silence.
    EXPECT_EQ(c->GetLoudnessFromAudioClip(64, nullptr), 0.0f);
}

TEST(MicroLoudness, GrantedPermissionRecordsTheFirstMicrophone) {
    engine::testing::Harness h;
    ServicesScope scope;
    RecordingServices& services = scope.services;
    Permission::SetMode(PermissionMode::Grant);
    FeedSteadyVoice(h, -0.4f);
    Answers answers;
    auto* c = MakeController(answers);
    EXPECT_EQ(c->MicroLoudness(), 0.0f);  // not initialised yet
    // Enough frames for the prompt, its answer and the start of the recording.
    h.RunFrames(3);

    ASSERT_EQ(answers.got, std::vector<bool>{true});
    EXPECT_TRUE(c->IsInitialized);
    EXPECT_EQ(c->_deviceName, Microphone::devices().front());
    EXPECT_TRUE(Microphone::IsRecording(c->_deviceName));
    ASSERT_TRUE(c->_microAudioClip);
    // The clip's length in samples is the recording time multiplied by the output sample rate, not
    // by the rate of the voice file.
    EXPECT_EQ(c->_microAudioClip->samples(), MicroLoudnessController::kRecordSeconds * AudioSettings::outputSampleRate());
    // Loudness stays 0 until at least 64 samples have been recorded, so the recording gets some
    // time to advance first.
    h.RunFrames(2);
    EXPECT_NEAR(c->MicroLoudness(), 0.4f, 1e-3f);
    // The app-open ad was held back during the prompt and allowed again afterwards.
    EXPECT_EQ(services.aoaFlags, (std::vector<bool>{false, true}));
}

TEST(MicroLoudness, RefusedPermissionWarnsShowsTheMessageAndReportsFalse) {
    engine::testing::Harness h;
    ServicesScope scope;
    RecordingServices& services = scope.services;
    LogCapture log;
    Permission::SetMode(PermissionMode::Deny);
    // A working microphone is present, so the refusal alone must account for the missing
    // recording.
    FeedSteadyVoice(h, 0.5f);
    Text* message = MakeMessagePanel();
    Answers answers;
    auto* c = MakeController(answers);
    h.RunFrames(3);

    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Permission android.permission.RECORD_AUDIO Denied", LogLevel::Warning));
    EXPECT_EQ(message->text, "PLEASE ALLOW MICROPHONE ACCESS");
    EXPECT_EQ(message->color(), Color(1, 0, 0, 1));
    EXPECT_TRUE(message->gameObject()->activeSelf());
    EXPECT_FALSE(c->IsInitialized);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(c->MicroLoudness(), 0.0f);
    // The same pair as after a grant: a refusal must also lift the hold on the app-open ad.
    EXPECT_EQ(services.aoaFlags, (std::vector<bool>{false, true}));
}

// A granted permission on a phone without a microphone must not leave a voice
// game waiting: it is reported as not granted, after the error.
TEST(MicroLoudness, GrantedWithoutAMicrophoneIsReportedAsNotGranted) {
    // Permission can be granted by the controller's own prompt or be there beforehand. Both roads
    // must end in the same answer, and each round gets its own harness so that nothing carries
    // over.
    for (bool alreadyGranted : {false, true}) {
        engine::testing::Harness h;
        LogCapture log;
        Permission::SetMode(PermissionMode::Grant);
        if (alreadyGranted) {
            Permission::RequestUserPermission(Permission::Microphone);
            h.RunFrames(1);
            ASSERT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Microphone));
        }
        Answers answers;
        // Notes, at the moment of the answer, whether the error was already logged. A check after
        // the frames could not tell which came first.
        std::vector<bool> errorBeforeAnswer;
        auto* c = GameObject::Create("micro")->AddComponent<MicroLoudnessController>();
        c->onPermissionGranted.Add([&](bool granted) {
            answers.got.push_back(granted);
            errorBeforeAnswer.push_back(log.Contains("Microphone can not found!", LogLevel::Error));
        });
        h.RunFrames(3);
        EXPECT_EQ(answers.got, std::vector<bool>{false}) << alreadyGranted;
        EXPECT_EQ(errorBeforeAnswer, std::vector<bool>{true});
        EXPECT_FALSE(c->IsInitialized);
        EXPECT_EQ(c->MicroLoudness(), 0.0f);
    }
}

TEST(MicroLoudness, PauseStopsAndResumeRestartsWithoutAskingAgain) {
    engine::testing::Harness h;
    ServicesScope scope;
    RecordingServices& services = scope.services;
    Permission::SetMode(PermissionMode::Grant);
    FeedSteadyVoice(h, 0.3f);
    Answers answers;
    auto* c = MakeController(answers);
    h.RunFrames(3);
    ASSERT_TRUE(c->IsInitialized);
    Permission::SetMode(PermissionMode::Deny);  // a second prompt would now be refused

    h.Pause(true);
    EXPECT_FALSE(Microphone::IsRecording(c->_deviceName));
    EXPECT_FALSE(c->IsStarted());
    h.Pause(false);
    EXPECT_TRUE(Microphone::IsRecording(c->_deviceName));
    EXPECT_TRUE(c->IsStarted());
    h.RunFrames(3);
    // A fresh level after the resume shows that the new recording is really being read, not just
    // marked as started.
    EXPECT_NEAR(c->MicroLoudness(), 0.3f, 1e-3f);
    // Still a single answer and a single hold-and-release of the ad: the resume reused the first
    // grant. A new prompt would have added a false here.
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    EXPECT_EQ(services.aoaFlags.size(), 2u);

    // Destroying the object must end the recording too; the frame gives the destruction time to
    // take effect.
    Destroy(c->gameObject());
    h.RunFrames(1);
    EXPECT_FALSE(Microphone::IsRecording(""));
}
