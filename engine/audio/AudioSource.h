#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/MixerCommand.h"
#include "engine/audio/VoiceState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSystem;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays clips through the mixer. Play/Stop/Pause/UnPause drive the source's own
// clip; PlayOneShot starts extra overlapping voices that share the source's
// volume, pitch, pan, mute and group. Disabling the source stops it; a source
// with playOnAwake plays its clip whenever it is enabled.
class AudioSource : public Behaviour {
public:
    ENGINE_TYPE_NAME("AudioSource")
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void set_clip(std::shared_ptr<AudioClip> clip);

    float volume() const { return _params.volume; }
    void set_volume(float v);  // 0..1
    float pitch() const { return _params.pitch; }
    void set_pitch(float p);  // 0..3
    float panStereo() const { return _params.panStereo; }
    void set_panStereo(float p);  // -1 (left) .. 1 (right)
    bool mute() const { return _params.mute; }
    void set_mute(bool m);
    int priority() const { return _params.priority; }
    void set_priority(int p);  // 0 most important .. 256
    bool loop() const { return _loop; }
    void set_loop(bool l);
    bool playOnAwake() const { return _playOnAwake; }
    void set_playOnAwake(bool p) { _playOnAwake = p; }
    AudioMixerGroup* outputAudioMixerGroup() const { return _group.get(); }
    void set_outputAudioMixerGroup(AudioMixerGroup* g);

    // Playback position of the source's clip, in seconds and in sample frames.
    float time() const;
    void set_time(float seconds);
    int timeSamples() const;
    void set_timeSamples(int frames);
    // True while the clip or a one-shot sounds (false while paused).
    bool isPlaying() const;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // Settings kept for the game's audio configurations; the mixer plays every
    // source flat (2D), so these do not change the sound.
    float spatialBlend = 0.0f;
    float reverbZoneMix = 1.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* System() const;
    uint32_t SourceId();
    void PushParams();
    void Post(MixerCommand c);
    // Ends the clip's voice in the mixer (one-shots play on).
    void PostStopVoice();
    // Pauses or resumes the whole source, one-shots too.
    void PostPause(bool paused);
    void DropFinishedShots() const;

    std::shared_ptr<AudioClip> _clip;
    SourceParams _params;
    Ref<AudioMixerGroup> _group;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _paused = false;
    uint32_t _source = 0;
    uint64_t _voice = 0;  // the clip's voice (0: none)
    std::shared_ptr<VoiceState> _state;
    double _startFrame = 0;  // where the next Play starts
    mutable std::vector<std::shared_ptr<VoiceState>> _shots;
};

}  // namespace engine
