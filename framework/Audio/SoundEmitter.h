#pragma once
#include <memory>

#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "engine/tween/Tween.h"

class AudioConfigurationSO;

// One pooled audio source that plays a clip and says when it has finished.
// Its waits and fades run in game time and stop with its object.
class SoundEmitter : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("SoundEmitter")
    engine::Multicast<SoundEmitter*> OnSoundFinishedPlaying;

    void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, const AudioConfigurationSO* settings, bool hasToLoop,
                       engine::Vector3 position = engine::Vector3(0));
    void FadeMusicIn(std::shared_ptr<engine::AudioClip> clip, const AudioConfigurationSO* settings, float duration,
                     float startTime = 0.0f);
    // Fades to silence and then reports the end; returns the playback time at the call.
    float FadeMusicOut(float duration);
    // A looping clip plays to its end once more and then reports the end.
    void Finish();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    bool IsLooping() const;
    std::shared_ptr<engine::AudioClip> GetClip() const;
    engine::AudioSource* Source() const { return _audioSource.get(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine IE_FinishedPlaying(float seconds);
    void WaitAndReportEnd(float seconds);
    void KillFade();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Coroutine _endWait;
    engine::TweenPtr _fade;
};
