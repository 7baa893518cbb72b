/*
 * Turns queued commands and clip samples into stereo blocks. Render first takes over all posted
 * commands and applies them, then decides which voices fit the voice limit, mixes each voice
 * additively into the cleared block and finally limits the sum. Only the pending command list is
 * shared under the lock; sources, voices and gains are touched by the rendering thread alone.
 * Progress goes back to the main thread through the atomics in each voice's VoiceState.
 */
#include "engine/audio/MixerCore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

MixerCore::MixerCore(int sampleRate) : _rate(sampleRate > 0 ? sampleRate : 48000) {
    _groupGain.fill(1.0f);
    _pending.reserve(256);
    _working.reserve(256);
    _voices.reserve(128);
    _order.reserve(128);
}

void MixerCore::Post(MixerCommand c) {
    std::lock_guard<std::mutex> g(_lock);
    _pending.push_back(std::move(c));
}

MixerCore::Source* MixerCore::FindSource(uint32_t id) {
    for (auto& s : _sources)
        if (s.id == id) return &s;
    return nullptr;
}

MixerCore::Voice* MixerCore::FindVoice(uint64_t id) {
    for (auto& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

// Starts the stop fade but leaves the voice in the list until the fade runs out. A second stop
// does not restart a running fade. The state reads finished at once, although the last
// milliseconds are still to be mixed.
void MixerCore::StopVoice(Voice& v) {
    if (v.fadeOut < 0) v.fadeOut = std::max(1, _rate / 200);  // 5 ms, so a cut does not click
    if (v.state) v.state->finished.store(true, std::memory_order_relaxed);
}

void MixerCore::Apply(MixerCommand& c) {
    using T = MixerCommand::Type;
    switch (c.type) {
        case T::SetSource: {
            Source* s = FindSource(c.source);
            if (!s) {
                _sources.push_back(Source{c.source, c.params, false});
            } else {
                // Only the parameters are replaced, so updating a paused source leaves it paused.
                s->params = c.params;
            }
            break;
        }
        case T::RemoveSource:
            // These voices are dropped at once, without a fade, because mixing needs the
            // parameters of their source.
            std::erase_if(_voices, [&](const Voice& v) {
                if (v.source != c.source) return false;
                if (v.state) v.state->finished.store(true, std::memory_order_relaxed);
                return true;
            });
            std::erase_if(_sources, [&](const Source& s) { return s.id == c.source; });
            break;
        case T::Play: {
            if (!c.data || c.data->frames <= 0) break;
            // A voice whose source is still unknown gets one with default parameters, which a
            // later SetSource overwrites.
            if (!FindSource(c.source)) _sources.push_back(Source{c.source, SourceParams{}, false});
            Voice v;
            v.id = c.voice;
            v.source = c.source;
            v.data = std::move(c.data);
            v.state = std::move(c.state);
            // A start exactly at the end is allowed: MixVoice then wraps a looping voice to the
            // beginning and ends any other.
            v.position = std::clamp(c.position, 0.0, static_cast<double>(v.data->frames));
            v.loop = c.flag;
            v.scale = c.scale;
            _voices.push_back(std::move(v));
            break;
        }
        case T::StopSource:
            for (auto& v : _voices)
                if (v.source == c.source) StopVoice(v);
            break;
        case T::StopVoice:
            if (Voice* v = FindVoice(c.voice)) StopVoice(*v);
            break;
        case T::PauseSource:
            if (Source* s = FindSource(c.source)) s->paused = c.flag;
            break;
        case T::Seek:
            if (Voice* v = FindVoice(c.voice)) {
                v->position = std::clamp(c.position, 0.0, static_cast<double>(v->data->frames));
                if (v->state) v->state->position.store(v->position, std::memory_order_relaxed);
            }
            break;
        case T::SetLoop:
            if (Voice* v = FindVoice(c.voice)) v->loop = c.flag;
            break;
        case T::SetGroupGain:
            if (c.group >= 0 && c.group < kMaxGroups) _groupGain[static_cast<size_t>(c.group)] = c.gain;
            break;
        case T::ReplaceData:
            // Voices are matched by the identity of their data, not its content, and keep their
            // position. If the new data is shorter, the length check in MixVoice wraps or ends
            // them.
            for (auto& v : _voices)
                if (v.data == c.data && c.data2 && c.data2->frames > 0) v.data = c.data2;
            break;
        case T::SetMaxVoices:
            _maxVoices = std::max(1, c.group);
            break;
    }
}

// Voices in their stop fade take no place in the limit and stay audible, so the fade is heard to
// its end.
void MixerCore::ChooseAudible() {
    // Over the voice limit the least important voices keep running silently.
    _order.clear();
    for (size_t i = 0; i < _voices.size(); ++i) {
        _voices[i].audible = true;
        if (_voices[i].fadeOut < 0) _order.push_back(i);
    }
    if (static_cast<int>(_order.size()) <= _maxVoices) return;
    auto priority = [&](size_t i) {
        const Source* s = FindSource(_voices[i].source);
        return s ? s->params.priority : 128;
    };
    // With a limit of 2 and voices of priority 128 (id 5), 128 (id 9) and 0 (id 3), the order
    // becomes 3, 9, 5 and voice 5 goes silent.
    std::stable_sort(_order.begin(), _order.end(), [&](size_t a, size_t b) {
        int pa = priority(a), pb = priority(b);
        if (pa != pb) return pa < pb;
        return _voices[a].id > _voices[b].id;  // the newer sound wins a tie
    });
    for (size_t k = static_cast<size_t>(_maxVoices); k < _order.size(); ++k) _voices[_order[k]].audible = false;
}

// Resamples the clip by linear interpolation and adds it to out. Gains ramp across the block from
// the last block's values to the new targets, so volume, pan, mute or losing audibility causes no
// jump.
bool MixerCore::MixVoice(Voice& v, const Source& s, float* out, int frames) {
    const PcmData& d = *v.data;
    const double length = static_cast<double>(d.frames);
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 and a 48000 Hz output moves 0.91875
    // frames each step. At pitch 0 the position stands still.
    const double step = std::max(0.0f, s.params.pitch) * static_cast<double>(d.frequency) / static_cast<double>(_rate);
    const int gi = std::clamp(s.params.group, 0, kMaxGroups - 1);
    float vol = (s.params.mute || !v.audible) ? 0.0f : s.params.volume * v.scale * _groupGain[static_cast<size_t>(gi)];
    const float pan = std::clamp(s.params.panStereo, -1.0f, 1.0f);
    // Panning only lowers the opposite side: pan 0.5 gives left 0.5 and right 1.0, and the centre
    // leaves both at full volume.
    const float targetL = vol * (pan > 0 ? 1.0f - pan : 1.0f);
    const float targetR = vol * (pan < 0 ? 1.0f + pan : 1.0f);
    // A new voice starts at its target gain, since a ramp up from zero would soften its attack.
    if (!v.started) {
        v.gainL = targetL;
        v.gainR = targetR;
        v.started = true;
    }

    // Silent voices only move on.
    if (targetL == 0 && targetR == 0 && v.gainL == 0 && v.gainR == 0 && v.fadeOut < 0) {
        // The position advances as if the voice were heard, so it comes back at the right place
        // when it is audible again.
        v.position += step * frames;
        if (v.position >= length) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, length);
        }
        return true;
    }

    float gl = v.gainL, gr = v.gainR;
    const float dl = (targetL - gl) / static_cast<float>(frames);
    const float dr = (targetR - gr) / static_cast<float>(frames);
    const int fadeLen = std::max(1, _rate / 200);
    const float* src = d.samples.data();
    const int ch = d.channels;
    double pos = v.position;
    bool alive = true;
    for (int i = 0; i < frames; ++i) {
        if (pos >= length) {
            if (!v.loop) {
                alive = false;
                break;
            }
            // Keeps the overshoot past the end, so a loop does not drift in time.
            pos = std::fmod(pos, length);
        }
        const int i0 = static_cast<int>(pos);
        const float frac = static_cast<float>(pos - i0);
        int i1 = i0 + 1;
        // The last frame of a loop blends into the first one; without a loop it blends towards
        // silence, marked by -1.
        if (i1 >= d.frames) i1 = v.loop ? 0 : -1;
        float fade = 1.0f;
        if (v.fadeOut >= 0) {
            if (v.fadeOut == 0) {
                alive = false;
                break;
            }
            // At 48000 Hz the fade runs from 240/240 down to 1/240, and it carries on across
            // blocks.
            fade = static_cast<float>(v.fadeOut) / static_cast<float>(fadeLen);
            --v.fadeOut;
        }
        float l, r;
        if (ch == 1) {
            float a = src[i0];
            float b = i1 >= 0 ? src[i1] : 0.0f;
            l = r = a + (b - a) * frac;
        } else {
            // Clips with more than two channels play only their first two.
            const float* pa = src + static_cast<size_t>(i0) * static_cast<size_t>(ch);
            float al = pa[0], ar = pa[1];
            float bl = 0, br = 0;
            if (i1 >= 0) {
                const float* pb = src + static_cast<size_t>(i1) * static_cast<size_t>(ch);
                bl = pb[0];
                br = pb[1];
            }
            l = al + (bl - al) * frac;
            r = ar + (br - ar) * frac;
        }
        out[2 * i] += l * gl * fade;
        out[2 * i + 1] += r * gr * fade;
        gl += dl;
        gr += dr;
        pos += step;
    }
    v.gainL = targetL;
    v.gainR = targetR;
    v.position = pos;
    // A fade that used its last step on the block's final frame ends here, not one block later.
    if (alive && v.fadeOut == 0) alive = false;
    return alive;
}

void MixerCore::Render(float* out, int frames) {
    {
        std::lock_guard<std::mutex> g(_lock);
        // Only the swap happens under the lock, so posting threads never wait for mixing. Both
        // vectors keep their capacity for reuse.
        _working.swap(_pending);
    }
    for (auto& c : _working) Apply(c);
    _working.clear();

    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * kChannels);
    if (frames <= 0) return;
    ChooseAudible();
    for (size_t i = 0; i < _voices.size();) {
        Voice& v = _voices[i];
        const Source* s = FindSource(v.source);
        bool alive = true;
        if (!s) {
            alive = false;
        } else if (s->paused) {
            // A paused source's voices hold their position and add nothing to the block.
            alive = v.fadeOut < 0;  // a stopped voice of a paused source just goes
        } else {
            alive = MixVoice(v, *s, out, frames);
        }
        if (v.state) {
            // An ended voice reports position 0, not the place where it stopped.
            v.state->position.store(alive ? v.position : 0.0, std::memory_order_relaxed);
            if (!alive) v.state->finished.store(true, std::memory_order_release);
        }
        if (!alive) {
            // The last voice fills the gap and i stays put, so the moved voice is handled next.
            // This changes the order of the list, which is why ties in ChooseAudible go by id.
            _voices[i] = std::move(_voices.back());
            _voices.pop_back();
        } else {
            ++i;
        }
    }
    Limit(out, frames);
}

void MixerCore::Limit(float* out, int frames) {
    constexpr float kCeiling = 0.891f;  // -1 dBFS
    // The held peak falls back over about 80 ms; rising, it takes the new peak at once.
    const float release = std::exp(-1.0f / (0.08f * static_cast<float>(_rate)));
    float env = _limiterEnvelope;
    for (int f = 0; f < frames; ++f) {
        float* frame = out + f * kChannels;
        float peak = 0;
        for (int c = 0; c < kChannels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        // A peak of 1.5 gives a gain of 0.891 / 1.5 = 0.594. Both channels share it, which keeps
        // the stereo balance.
        env = std::max(peak, env * release);
        if (env > kCeiling) {
            const float gain = kCeiling / env;
            for (int c = 0; c < kChannels; ++c) frame[c] *= gain;
        }
        for (int c = 0; c < kChannels; ++c) frame[c] = std::clamp(frame[c], -1.0f, 1.0f);
    }
    // Snapping a tiny envelope to zero ends the decay before it reaches denormal floats.
    _limiterEnvelope = env < 1e-6f ? 0.0f : env;
}

}  // namespace engine
