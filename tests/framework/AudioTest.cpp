/*
 * Drives the audio managers through their event channels and checks emitters, pool, vault and
 * mixer. A play request returns a key; the vault maps that key to the emitters sounding under it,
 * and the pool takes them back when they stop or end. Music follows its own path, with one current
 * emitter and a cross-fade between tracks. The fixture loads the persistent managers' scene first,
 * because the channels have no one to answer them before that.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/Audio/AudioCue.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Audio/SoundManager.h"
#include "framework/Events/ChannelNames.h"
#include "framework/Manager/Static.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "framework/SceneManagement/SceneNames.h"

using namespace engine;

namespace {
// The length matters to callers: it decides when a cue that does not loop ends by itself.
std::shared_ptr<AudioClip> Tone(int semitone, float seconds) {
    return Synth::Get(SynthRecipe::Note(semitone, Timbre::Pluck, seconds));
}

// Builds a cue with one clip group per inner list; each group takes its own emitter when played.
// Assets are shared by name, so old groups are cleared before the new ones are added.
AudioCueSO* MakeCue(const char* name, std::vector<std::vector<std::shared_ptr<AudioClip>>> groups, bool looping = false) {
    auto* cue = GetAsset<AudioCueSO>(name);
    cue->looping = looping;
    cue->_audioClipGroups.clear();
    for (auto& clips : groups) {
        AudioClipsGroup g;
        g.audioClips = clips;
        cue->_audioClipGroups.push_back(g);
    }
    return cue;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scenes have to be registered before one can be loaded by name, and the AudioManager can
        // be found only once that scene is loaded.
        framework::RegisterScenes();
        h.LoadScene(SceneNames::PersistentManagers);
        audio = FindObjectOfType<AudioManager>();
        sfx = GetAsset<AudioCueEventChannelSO>(ChannelNames::SFX);
        music = GetAsset<AudioCueEventChannelSO>(ChannelNames::Music);
        pool = GetAsset<SoundEmitterPoolSO>("SoundEmitterPool");
        factory = GetAsset<SoundEmitterFactorySO>("SoundEmitterFactory");
        h.RunFrames(1);
    }
    // Reads the decibel value straight from the mixer, so a test sees the effect of a channel
    // event and not just what the AudioManager reports.
    float Db(const char* p) {
        float d = 0;
        GetAsset<AudioConfigurationSO>("x");
        Engine::Current().GetSystem<AudioSystem>().mixer().GetFloat(p, d);
        return d;
    }
    engine::testing::Harness h;
    AudioManager* audio = nullptr;
    AudioCueEventChannelSO *sfx = nullptr, *music = nullptr;
    SoundEmitterPoolSO* pool = nullptr;
    SoundEmitterFactorySO* factory = nullptr;
};
}  // namespace

TEST(AudioClipsGroupTest, SequenceModes) {
    engine::testing::Harness h;
    auto a = Tone(0, 0.1f), b = Tone(2, 0.1f), c = Tone(4, 0.1f);
    AudioClipsGroup one;
    one.audioClips = {a};
    // With a single clip there is nothing else to choose, so the rule against repeats must not
    // block it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one.GetNextClip(), a);

    AudioClipsGroup seq;
    seq.sequenceMode = SequenceMode::Sequential;
    seq.audioClips = {a, b, c};
    std::vector<int> order;
    // Four steps over three clips show the wrap: 0, 1, 2, then 0 again.
    for (int i = 0; i < 4; ++i) order.push_back(seq.NextClipIndex());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));

    AudioClipsGroup noRepeat;
    noRepeat.audioClips = {a, b, c};
    // No index equals -1, so the first draw passes the repeat check whatever it is.
    int last = -1;
    std::set<int> seen;
    // Sixty draws give all three indices ample chance to turn up while no two neighbours are
    // equal.
    for (int i = 0; i < 60; ++i) {
        int n = noRepeat.NextClipIndex();
        EXPECT_NE(n, last);
        seen.insert(n);
        last = n;
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AudioTest, DefaultCueForEveryNamedEffectPlaysFromThePool) {
    auto* sm = SoundManager::I();
    ASSERT_TRUE(sm);
    for (int i = 0; i < 8; ++i) {
        auto* cue = sm->_mapper[static_cast<TypeSound>(i)].get();
        // Stops here on a missing cue, since the next line dereferences it.
        ASSERT_TRUE(cue) << i;
        auto clips = cue->GetClips();
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_GT(clips[0]->length(), 0.0f);
    }
    // The scene has already made ten emitters. An unchanged count after two plays shows that they
    // came from the pool and not from new objects.
    int before = factory->CreatedCount();
    AudioCueKey k = sm->PlaySFX(TypeSound::SFX_Click);
    // Keys count up from 0 in a fresh scene, so the next play gets 1.
    EXPECT_EQ(k.Value, 0);
    EXPECT_EQ(sm->PlaySFX(TypeSound::SFX_Win).Value, 1);
    EXPECT_EQ(factory->CreatedCount(), before);
    EXPECT_EQ(before, 10);
}

TEST_F(AudioTest, TwoGroupCuePlaysTwoEmittersUnderOneKeyAndStopsBoth) {
    auto* cue = MakeCue("duo", {{Tone(0, 5)}, {Tone(7, 5)}});
    AudioCueKey key = sfx->RaisePlayEvent(cue, nullptr);
    SoundEmitterVault::Emitters emitters;
    ASSERT_TRUE(audio->Vault().Get(key, emitters));
    ASSERT_EQ(emitters.size(), 2u);
    EXPECT_TRUE(emitters[0]->IsPlaying() && emitters[1]->IsPlaying());
    // Counted while both emitters are in use, so stopping the one key has to raise it by exactly
    // two.
    size_t spare = pool->CountSpare();
    EXPECT_TRUE(sfx->RaiseStopEvent(key));
    EXPECT_FALSE(emitters[0]->gameObject()->activeSelf());
    EXPECT_EQ(pool->CountSpare(), spare + 2);
    // The first stop used up the key, so a second one finds nothing and reports false.
    EXPECT_FALSE(sfx->RaiseStopEvent(key));
}

TEST_F(AudioTest, KeyOfACueThatEndedByItselfNoLongerReachesTheReusedEmitter) {
    LogCapture log;
    auto* shortCue = MakeCue("short", {{Tone(0, 0.1f)}});
    auto* longCue = MakeCue("long", {{Tone(5, 5.0f)}});
    AudioCueKey stale = sfx->RaisePlayEvent(shortCue, nullptr);
    h.RunFor(0.3f);  // ends by itself; its emitter is spare again
    AudioCueKey live = sfx->RaisePlayEvent(longCue, nullptr);
    SoundEmitterVault::Emitters emitters;
    ASSERT_TRUE(audio->Vault().Get(live, emitters));
    // The long cue may be playing on the very emitter the short one used. Requests go by key, so
    // the old key must fail here and leave the new sound alone.
    EXPECT_FALSE(sfx->RaiseStopEvent(stale));
    EXPECT_FALSE(sfx->RaiseFinishEvent(stale));
    EXPECT_TRUE(log.Contains("Finishing an AudioCue was requested, but the AudioCue was not found.", LogLevel::Warning));
    EXPECT_TRUE(emitters[0]->IsPlaying());
    EXPECT_FALSE(pool->IsSpare(emitters[0].get()));
}

TEST_F(AudioTest, FinishLetsALoopingCuePlayOutThenReturnsItsEmitter) {
    auto* cue = MakeCue("loop", {{Tone(0, 0.5f)}}, true);
    AudioCueKey key = sfx->RaisePlayEvent(cue, nullptr);
    SoundEmitterVault::Emitters emitters;
    ASSERT_TRUE(audio->Vault().Get(key, emitters));
    // 1.2 seconds is two full passes of the 0.5 second clip and 0.2 into the third.
    h.RunFor(1.2f);
    EXPECT_TRUE(emitters[0]->IsPlaying());  // loops until asked
    EXPECT_TRUE(sfx->RaiseFinishEvent(key));
    EXPECT_FALSE(emitters[0]->IsLooping());
    // About 0.3 seconds of the third pass remain after the finish request, so 0.6 is enough for
    // the clip to end and the emitter to return.
    h.RunFor(0.6f);
    EXPECT_TRUE(pool->IsSpare(emitters[0].get()));
    EXPECT_FALSE(sfx->RaiseStopEvent(key));
}

TEST_F(AudioTest, MusicCrossFadesOnTwoEmittersAndTheOldOneReturnsAfterTwoSeconds) {
    auto* home = MakeCue("home", {{Tone(0, 8)}}, true);
    auto* game = MakeCue("game", {{Tone(4, 8)}}, true);
    music->RaisePlayEvent(home, nullptr);
    SoundEmitter* first = audio->MusicEmitter();
    ASSERT_TRUE(first);
    // Long enough for the fade-in to reach full volume before the switch is tested.
    h.RunFor(1.5f);
    EXPECT_FLOAT_EQ(first->Source()->volume(), 1.0f);
    EXPECT_EQ(music->RaisePlayEvent(home, nullptr), AudioCueKey::Invalid);  // same track: untouched
    EXPECT_EQ(audio->MusicEmitter(), first);

    // Taken before the switch, because the new track starts at the position the old one had
    // reached.
    float oldTime = first->Source()->time();
    music->RaisePlayEvent(game, nullptr);
    SoundEmitter* second = audio->MusicEmitter();
    ASSERT_NE(second, first);
    EXPECT_NEAR(second->Source()->time(), oldTime, 0.02f);
    h.RunFor(1.0f);
    // After one second the new track is at full volume and the old one at half: the fade-in takes
    // one second, the fade-out two.
    EXPECT_NEAR(second->Source()->volume(), 1.0f, 0.02f);
    EXPECT_NEAR(first->Source()->volume(), 0.5f, 0.05f);
    EXPECT_FALSE(pool->IsSpare(first));
    // Brings the total to 2.05 seconds, just past the end of the fade-out.
    h.RunFor(1.05f);
    EXPECT_TRUE(pool->IsSpare(first));

    EXPECT_TRUE(music->RaiseStopEvent(AudioCueKey::Invalid));  // any key stops the music
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_EQ(audio->MusicEmitter(), second);
    music->RaisePlayEvent(home, nullptr);  // reuses the stopped emitter, from the start
    EXPECT_EQ(audio->MusicEmitter(), second);
    EXPECT_NEAR(second->Source()->time(), 0.0f, 0.02f);
    // Playing again on the same emitter must not add a second finish handler, or one ending would
    // be handled twice.
    EXPECT_EQ(second->OnSoundFinishedPlaying.Count(), 1u);
}

// The decibel value is (setting - 1) * 80, so 0 gives -80, 0.5 gives -40 and 1 gives 0.
// GetGroupVolume undoes this: -40 / 80 + 1 is 0.5.
TEST_F(AudioTest, VolumeLawSetsTheMixerInDecibels) {
    LogCapture log;
    struct Case {
        std::function<void(float)> set;
        const char* param;
        float setting, db;
    } cases[] = {
        {[&](float v) { GetAsset<FloatEventChannelSO>(ChannelNames::MusicVolume)->RaiseEvent(v); }, "MusicVolume", 0, -80},
        {[&](float v) { GetAsset<FloatEventChannelSO>(ChannelNames::MusicVolume)->RaiseEvent(v); }, "MusicVolume", 1, 0},
        {[&](float v) { GetAsset<FloatEventChannelSO>(ChannelNames::SFXVolume)->RaiseEvent(v); }, "SFXVolume", 0, -80},
        {[&](float v) { GetAsset<FloatEventChannelSO>(ChannelNames::MasterVolume)->RaiseEvent(v); }, "MasterVolume", 0.5f, -40},
    };
    for (auto& c : cases) {
        c.set(c.setting);
        EXPECT_FLOAT_EQ(Db(c.param), c.db) << c.param << " " << c.setting;
        EXPECT_NEAR(audio->GetGroupVolume(c.param), c.setting, 1e-5f);
    }
    audio->SetGroupVolume("NoSuchVolume", 1);
    EXPECT_TRUE(log.Contains("The AudioMixer parameter was not found", LogLevel::Error));
}

TEST_F(AudioTest, CueDisabledDuringItsFirstSecondNeverPlaysByItself) {
    auto* cue = MakeCue("ambient", {{Tone(0, 0.2f)}});
    int plays = 0;
    sfx->OnAudioCuePlayRequested.Add([&](AudioCueSO*, AudioConfigurationSO*, Vector3) {
        ++plays;
        return AudioCueKey::Invalid;
    });
    auto make = [&](const char* n) {
        return GameObject::Create(n)->AddComponent<AudioCue>([&](AudioCue& a) {
            a._audioCue = cue;
            a._playOnStart = true;
            a._audioCueEventChannel = sfx;
        });
    };
    make("plays");
    auto* quiet = make("quiet");
    // Both cues are still waiting to start at this point. Switching one off ends its wait, and
    // switching it on again does not begin a new one, so only the other has played after 1.5
    // seconds.
    h.RunFor(0.5f);
    quiet->gameObject()->SetActive(false);
    quiet->gameObject()->SetActive(true);
    h.RunFor(1.0f);
    EXPECT_EQ(plays, 1);
}
