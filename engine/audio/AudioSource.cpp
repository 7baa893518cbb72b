/*
 * Turns playback calls into commands posted to the mixer core, and reads progress back through
 * voice states shared with it. A source has one main voice for its clip and a list of one-shots.
 * Its id is requested on first use, at which point its parameters are sent, so a source that never
 * plays posts nothing. Setters change the local copy first and then push the whole parameter set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSource::~AudioSource() {
    if (_source == 0) return;
    if (Engine* e = Engine::TryCurrent())
        if (auto* sys = e->FindSystem<AudioSystem>()) {
            MixerCommand c;
            c.type = MixerCommand::Type::RemoveSource;
            c.source = _source;
            sys->core().Post(std::move(c));
        }
}

// May return null without an engine or during shutdown, so callers check the result.
AudioSystem* AudioSource::System() const {
    Engine* e = Engine::TryCurrent();
    if (!e || e->isShuttingDown()) return e ? e->FindSystem<AudioSystem>() : nullptr;
    return &e->GetSystem<AudioSystem>();
}

uint32_t AudioSource::SourceId() {
    if (_source == 0)
        if (AudioSystem* sys = System()) {
            // The id must be stored before PushParams, which comes back here through Post; with
            // the id still 0 the two would call each other without end.
            _source = sys->NewSourceId();
            PushParams();
        }
    return _source;
}

void AudioSource::Post(MixerCommand c) {
    if (AudioSystem* sys = System()) {
        // Fetching the id may itself post the parameters, which puts them ahead of this command.
        c.source = SourceId();
        sys->core().Post(std::move(c));
    }
}

void AudioSource::PostStopVoice() {
    MixerCommand c;
    c.type = MixerCommand::Type::StopVoice;
    c.voice = _voice;
    Post(std::move(c));
}

void AudioSource::PostPause(bool paused) {
    _paused = paused;
    MixerCommand c;
    c.type = MixerCommand::Type::PauseSource;
    c.flag = paused;
    Post(std::move(c));
}

void AudioSource::PushParams() {
    if (_source == 0) return;  // sent with the first command
    MixerCommand c;
    c.type = MixerCommand::Type::SetSource;
    c.params = _params;
    // Without a group the source goes to index 0, the mixer's first group.
    c.params.group = _group ? _group->index() : 0;
    Post(std::move(c));
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // A new clip ends the old one; one-shots play on.
    if (_state) {
        // Posted while _voice still names the old voice.
        PostStopVoice();
        _state.reset();
        _voice = 0;
    }
    _clip = std::move(clip);
    _startFrame = 0;
}

void AudioSource::set_volume(float v) {
    // NaN is replaced first, because clamp would pass it on.
    _params.volume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    PushParams();
}
void AudioSource::set_pitch(float p) {
    _params.pitch = std::isnan(p) ? 1.0f : std::clamp(p, 0.0f, 3.0f);
    PushParams();
}
void AudioSource::set_panStereo(float p) {
    _params.panStereo = std::isnan(p) ? 0.0f : std::clamp(p, -1.0f, 1.0f);
    PushParams();
}
void AudioSource::set_mute(bool m) {
    _params.mute = m;
    PushParams();
}
void AudioSource::set_priority(int p) {
    _params.priority = std::clamp(p, 0, 256);
    PushParams();
}
void AudioSource::set_outputAudioMixerGroup(AudioMixerGroup* g) {
    _group = g;
    PushParams();
}

void AudioSource::set_loop(bool l) {
    _loop = l;
    // Without a main voice nothing is sent; Play hands the stored flag to the next one.
    if (_state) {
        MixerCommand c;
        c.type = MixerCommand::Type::SetLoop;
        c.voice = _voice;
        c.flag = l;
        Post(std::move(c));
    }
}

float AudioSource::time() const {
    int f = _clip ? _clip->frequency() : 0;
    return f > 0 ? static_cast<float>(timeSamples()) / static_cast<float>(f) : 0.0f;
}

int AudioSource::timeSamples() const {
    if (_state) {
        // A voice that has ended reads as position 0.
        if (_state->finished.load(std::memory_order_acquire)) return 0;
        return static_cast<int>(_state->position.load(std::memory_order_relaxed));
    }
    return static_cast<int>(_startFrame);
}

void AudioSource::set_time(float seconds) {
    if (!_clip || std::isnan(seconds)) return;
    // Half a second of a 44100 Hz clip is frame 22050.
    set_timeSamples(static_cast<int>(std::lround(seconds * static_cast<float>(_clip->frequency()))));
}

void AudioSource::set_timeSamples(int frames) {
    if (!_clip) return;
    // The last valid frame is the limit: in a clip of 100 frames, 500 becomes 99.
    double at = std::clamp(static_cast<double>(frames), 0.0, static_cast<double>(std::max(0, _clip->samples() - 1)));
    if (_state && !_state->finished.load(std::memory_order_acquire)) {
        // Stored here as well as sent, so timeSamples can give the new position before the mixer
        // has handled the command.
        _state->position.store(at, std::memory_order_relaxed);
        MixerCommand c;
        c.type = MixerCommand::Type::Seek;
        c.voice = _voice;
        c.position = at;
        Post(std::move(c));
    } else {
        // Nothing is sounding, so the position is kept for the next Play.
        _startFrame = at;
    }
}

void AudioSource::DropFinishedShots() const {
    std::erase_if(_shots, [](const auto& s) { return s->finished.load(std::memory_order_acquire); });
}

bool AudioSource::isPlaying() const {
    // A paused source counts as not playing, even though its voices still exist.
    if (_paused) return false;
    if (_state && !_state->finished.load(std::memory_order_acquire)) return true;
    DropFinishedShots();
    return !_shots.empty();
}

void AudioSource::Play() {
    if (!_clip || _clip->samples() <= 0) return;
    // Stops the previous main voice before its id is overwritten; one-shots are left alone.
    if (_state) PostStopVoice();
    // Pausing applies to the source, not to a voice, so it is lifted before the new voice starts.
    if (_paused) PostPause(false);
    AudioSystem* sys = System();
    if (!sys) return;
    _voice = sys->NewVoiceId();
    _state = std::make_shared<VoiceState>();
    _state->position.store(_startFrame);
    MixerCommand c;
    c.type = MixerCommand::Type::Play;
    c.voice = _voice;
    c.data = _clip->pcm();
    c.state = _state;
    c.position = _startFrame;
    c.flag = _loop;
    Post(std::move(c));
    // The start position serves once; the next Play begins at frame 0 unless it is set again.
    _startFrame = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || clip->samples() <= 0) return;
    AudioSystem* sys = System();
    if (!sys) return;
    DropFinishedShots();
    auto state = std::make_shared<VoiceState>();
    MixerCommand c;
    c.type = MixerCommand::Type::Play;
    c.voice = sys->NewVoiceId();
    c.data = clip->pcm();
    c.state = state;
    c.oneShot = true;
    // Has no upper limit, unlike the source's volume.
    c.scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    Post(std::move(c));
    _shots.push_back(std::move(state));
}

void AudioSource::Stop() {
    // Checked first, since Post would otherwise request an id for a source that has sent nothing.
    if (_source != 0) {
        MixerCommand c;
        c.type = MixerCommand::Type::StopSource;
        Post(std::move(c));
    }
    if (_paused) PostPause(false);
    _state.reset();
    _voice = 0;
    _shots.clear();
    _startFrame = 0;
}

void AudioSource::Pause() {
    // Ignored when nothing is sounding, so no pause is left behind to hold back a later sound.
    if (_paused || !isPlaying()) return;
    PostPause(true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    PostPause(false);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
