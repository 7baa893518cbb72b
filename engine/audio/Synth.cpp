/*
 * Turns a recipe into mono float samples and hands them out as shared clips. Render picks a
 * generator by kind; the generator fills a buffer sized by Frames, Shape fades each voice in and
 * out, and Normalise brings the result to one common peak. Get wraps this in a cache lookup keyed
 * by the recipe's text, and the named helpers at the end build a recipe and go through Get. The
 * noise generators start from fixed seeds and nothing here keeps state between renders, so a
 * recipe gives the same samples each time.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kDt = 1.0f / Synth::kRate;

// Rounds to the nearest sample and gives at least 1, so buffers sized with it are not empty and
// fades have a nonzero length to divide by. For example, 0.018 s is 864 frames.
int Frames(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds * Synth::kRate))); }

// A small deterministic noise source, so every run makes the same clips.
struct Noise {
    uint32_t s;
    // A xorshift state of zero stays zero for good, so a zero seed is swapped for a nonzero one.
    explicit Noise(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The state divided by 2^31 lies between 0 and 2; taking 1 away centres the noise on zero.
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// Raised-cosine fade-in over the attack and fade-out over the tail, so no clip
// starts or stops with a step.
void Shape(std::vector<float>& x, float attack, float release) {
    // Both fades are capped at the clip's length, so in a very short clip they overlap and
    // multiply. The gain at i = 0 is exactly zero, which silences the first and last samples; an
    // attack of 0.005 s spans 240 samples and reaches half gain at i = 120.
    int a = std::min(static_cast<int>(x.size()), Frames(attack));
    for (int i = 0; i < a; ++i) x[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(a));
    int r = std::min(static_cast<int>(x.size()), Frames(release));
    int n = static_cast<int>(x.size());
    for (int i = 0; i < r; ++i) x[n - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(r));
}

// Scales the whole clip by one factor so that its largest absolute sample lands on kPeak; a peak
// of 2.0 gives a gain of about 0.354. Silence and near-silence are left as they are, which avoids
// dividing by zero.
void Normalise(std::vector<float>& x) {
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    if (peak <= 1e-9f) return;
    float g = Synth::kPeak / peak;
    for (float& v : x) v *= g;
}

// Mixes src into dst from sample index at, growing dst with zeros where needed, so overlapping
// voices add up and earlier ones keep ringing. The index must not be negative because it is cast
// to size_t. Sums may pass 1.0 here; Render scales them at the end.
void AddAt(std::vector<float>& dst, const std::vector<float>& src, int at, float gain) {
    if (dst.size() < static_cast<size_t>(at) + src.size()) dst.resize(static_cast<size_t>(at) + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[static_cast<size_t>(at) + i] += src[i] * gain;
}

// A plucked string: harmonics that fade faster the higher they are.
std::vector<float> Pluck(float freq, float seconds) {
    std::vector<float> x(static_cast<size_t>(Frames(seconds)), 0.0f);
    // Decay time of the fundamental: 0.45 s at C4, shorter for higher notes, about 0.353 s one
    // octave up.
    float tau1 = 0.45f * std::pow(Synth::kC4 / freq, 0.35f);
    for (int k = 1; k <= 12; ++k) {
        float f = freq * static_cast<float>(k);
        // Harmonics rise with k, so the first one too high ends the loop. The limit keeps them
        // well below 24 kHz, half the sample rate, above which they would fold back as false
        // tones.
        if (f > 14000.0f) break;
        // Plucked near the end of the string: a soft spectrum, gently odd-leaning.
        float amp = 1.0f / std::pow(static_cast<float>(k), 1.6f) * ((k % 2) ? 1.0f : 0.7f);
        // The second harmonic fades in 1/1.55 of the fundamental's time, the twelfth in 1/7.05.
        float tau = tau1 / (1.0f + 0.55f * static_cast<float>(k - 1));
        float w = kTwoPi * f * kDt;
        // Multiplying env by this factor once per sample follows exp(-t / tau) without calling exp
        // inside the loop.
        float decay = std::exp(-kDt / tau);
        float env = amp;
        for (size_t i = 0; i < x.size(); ++i) {
            x[i] += env * std::sin(w * static_cast<float>(i));
            env *= decay;
        }
    }
    Shape(x, 0.005f, 0.03f);
    return x;
}

// A soft bell: a few inharmonic partials with long, staggered decays.
std::vector<float> Bell(float freq, float seconds) {
    struct Partial {
        float ratio, amp, tau;
    };
    // Each row holds the ratio to the base frequency, the starting level and the share of tau1
    // that the partial rings for. The ratios that are not whole numbers give the metallic colour.
    static constexpr Partial kPartials[] = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.32f, 0.55f}, {2.76f, 0.16f, 0.38f}, {4.07f, 0.08f, 0.25f}, {5.40f, 0.05f, 0.16f},
    };
    std::vector<float> x(static_cast<size_t>(Frames(seconds)), 0.0f);
    float tau1 = 0.9f * std::pow(Synth::kC4 / freq, 0.3f);
    for (const auto& p : kPartials) {
        float f = freq * p.ratio;
        if (f > 15000.0f) continue;
        float w = kTwoPi * f * kDt;
        float decay = std::exp(-kDt / (tau1 * p.tau));
        float env = p.amp;
        for (size_t i = 0; i < x.size(); ++i) {
            x[i] += env * std::sin(w * static_cast<float>(i));
            env *= decay;
        }
    }
    Shape(x, 0.004f, 0.05f);
    return x;
}

// The semitone counts from C4. A timbre other than Bell is rendered as a pluck.
std::vector<float> Tone(Timbre t, int semitone, float seconds) {
    float f = Synth::Frequency(semitone);
    return t == Timbre::Bell ? Bell(f, seconds) : Pluck(f, seconds);
}

std::vector<float> MakeClick(float seconds) {
    // A short wooden tick: two damped partials and a breath of noise.
    std::vector<float> x(static_cast<size_t>(Frames(seconds)));
    Noise n(7);
    float lp = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        // A one-pole low-pass: lp moves a quarter of the way towards each new noise value, which
        // dulls the hiss. The snare and the noise burst use the same step with other factors.
        lp += 0.25f * (n.Next() - lp);
        // Decay times are fixed in seconds and don't stretch with the clip. At the default 0.04 s
        // the main partial has already fallen to about 0.3 % of its level.
        x[i] = 0.8f * std::sin(kTwoPi * 1750.0f * t) * std::exp(-t / 0.007f) +
               0.3f * std::sin(kTwoPi * 3900.0f * t) * std::exp(-t / 0.0035f) + 0.25f * lp * std::exp(-t / 0.004f);
    }
    Shape(x, 0.0015f, 0.01f);
    return x;
}

// A sine whose pitch follows glide(t) (t in seconds) while it fades as exp(-t / decay).
template <class Glide>
std::vector<float> GlidingSine(float seconds, Glide glide, float decay) {
    std::vector<float> x(static_cast<size_t>(Frames(seconds)));
    float phase = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        // The phase is summed step by step because the pitch changes: sin(2 pi f t) with a moving
        // f would also shift the cycles already played and give the wrong pitch.
        phase += kTwoPi * glide(t) * kDt;
        x[i] = std::sin(phase) * std::exp(-t / decay);
    }
    return x;
}

// The pitch starts at 420 Hz and nears 1320 Hz; after 18 ms it is at about 989 Hz.
std::vector<float> MakePop(float seconds) {
    // A bubble: a sine whose pitch jumps up as it fades.
    auto x = GlidingSine(seconds, [](float t) { return 420.0f + 900.0f * (1.0f - std::exp(-t / 0.018f)); }, 0.028f);
    Shape(x, 0.002f, 0.015f);
    return x;
}

std::vector<float> MakeWhoosh(float seconds) {
    // Air: noise through a band-pass that sweeps up and back while it swells.
    std::vector<float> x(static_cast<size_t>(Frames(seconds)));
    Noise n(11);
    float low = 0, band = 0, s1 = 0, s2 = 0;
    const float q = 0.45f;  // damping: narrow enough to hear the sweep
    for (size_t i = 0; i < x.size(); ++i) {
        float u = static_cast<float>(i) / static_cast<float>(x.size());
        // The centre runs from 300 Hz up to 1800 Hz and back. The exponent 0.8 puts the top early,
        // at about 42 % of the clip.
        float fc = 300.0f + 1500.0f * std::sin(kPi * std::pow(u, 0.8f));
        // Tuning factor of a state-variable filter, about 0.235 at 1800 Hz. The updates below
        // depend on their order: low uses the previous band, high uses the new low, and band then
        // uses the new high.
        float f = 2.0f * std::sin(kPi * fc * kDt);
        float in = n.Next();
        low += f * band;
        float high = in - low - q * band;
        band += f * high;
        // The swell is loudest at about 37 % of the clip and returns to zero at its end.
        float env = std::pow(std::sin(kPi * std::pow(u, 0.7f)), 2.0f);
        s1 += 0.3f * (band - s1);  // two gentle low-passes take the hiss off the top
        s2 += 0.3f * (s1 - s2);
        x[i] = s2 * env;
    }
    Shape(x, 0.01f, 0.04f);
    return x;
}

std::vector<float> MakeWinJingle() {
    // A rising major arpeggio C5 E5 G5, landing on a ringing C6 over a soft C major chord.
    std::vector<float> x;
    const int notes[] = {12, 16, 19};
    // Start of the next voice in samples. Each step is 5280 samples, shorter than the notes, so
    // they ring into each other; the final chord starts at 15840, or 0.33 s.
    int at = 0;
    for (int s : notes) {
        AddAt(x, Tone(Timbre::Bell, s, 0.5f), at, 0.8f);
        AddAt(x, Tone(Timbre::Pluck, s, 0.4f), at, 0.35f);
        at += Frames(0.11f);
    }
    // This voice ends last and sets the clip's length: 0.33 s + 0.95 s = 1.28 s.
    AddAt(x, Tone(Timbre::Bell, 24, 0.95f), at, 1.0f);
    AddAt(x, Tone(Timbre::Pluck, 0, 0.9f), at, 0.25f);
    AddAt(x, Tone(Timbre::Pluck, 4, 0.9f), at, 0.2f);
    AddAt(x, Tone(Timbre::Pluck, 7, 0.9f), at, 0.2f);
    return x;
}

std::vector<float> Soft(float freq, float seconds, float bendCents) {
    // A mellow wind-like tone (odd harmonics, slow attack) with an optional fall in pitch.
    std::vector<float> x(static_cast<size_t>(Frames(seconds)));
    float phase = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        float u = static_cast<float>(i) / static_cast<float>(x.size());
        // 1200 cents make an octave. The bend grows with the square of u, so it comes late: with
        // -40 cents the note is only 10 cents down at its middle.
        float f = freq * std::pow(2.0f, bendCents * u * u / 1200.0f);
        phase += kTwoPi * f * kDt;
        // The fade follows the fraction played, not seconds, so a note of whatever length ends
        // near 11 % before Shape's release.
        float env = std::exp(-u * 2.2f);
        x[i] = env * (std::sin(phase) + 0.3f * std::sin(3 * phase) + 0.1f * std::sin(5 * phase));
    }
    Shape(x, 0.02f, 0.08f);
    return x;
}

std::vector<float> MakeLoseSting() {
    // A falling minor third, G4 down to E4, the last note sagging a little.
    std::vector<float> x;
    AddAt(x, Soft(Synth::Frequency(7), 0.34f, 0.0f), 0, 1.0f);
    // Starts 0.04 s before the first note ends, inside that note's 0.08 s release, so the two join
    // without a gap.
    AddAt(x, Soft(Synth::Frequency(4), 0.55f, -40.0f), Frames(0.3f), 1.0f);
    return x;
}

// The pitch starts at 158 Hz and settles towards 48 Hz; after 35 ms it is at about 88 Hz.
std::vector<float> MakeKick(float seconds) {
    // A drum: a low sine that falls from a thump into its note.
    auto x = GlidingSine(seconds, [](float t) { return 48.0f + 110.0f * std::exp(-t / 0.035f); }, 0.16f);
    Shape(x, 0.0015f, 0.03f);
    return x;
}

std::vector<float> MakeSnare(float seconds) {
    std::vector<float> x(static_cast<size_t>(Frames(seconds)));
    Noise n(23);
    float prev = 0, lp = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float w = n.Next();
        float hp = w - prev;  // tilt the noise up: the wires
        prev = w;
        // The low-pass then takes some edge off the brightened noise before it is mixed with the
        // 190 Hz body, which dies out sooner than the noise.
        lp += 0.35f * (hp - lp);
        x[i] = 0.65f * lp * std::exp(-t / 0.06f) + 0.5f * std::sin(kTwoPi * 190.0f * t) * std::exp(-t / 0.035f);
    }
    Shape(x, 0.001f, 0.03f);
    return x;
}

std::vector<float> MakeHat(float seconds) {
    std::vector<float> x(static_cast<size_t>(Frames(seconds)));
    Noise n(31);
    float p1 = 0, p2 = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float w = n.Next();
        // Each difference must be taken before its stored previous value is replaced, or it would
        // come out as zero.
        float d1 = w - p1;
        p1 = w;
        float d2 = d1 - p2;  // twice differentiated: only the shimmer stays
        p2 = d1;
        x[i] = d2 * std::exp(-t / 0.02f);
    }
    Shape(x, 0.0008f, 0.02f);
    return x;
}

std::vector<float> MakeNoiseBurst(float seconds) {
    std::vector<float> x(static_cast<size_t>(Frames(seconds)));
    Noise n(41);
    float lp = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        float u = static_cast<float>(i) / static_cast<float>(x.size());
        lp += 0.12f * (n.Next() - lp);
        // The fade is relative to the length, so longer bursts die away more slowly; both short
        // and long ones end near 2 %.
        x[i] = lp * std::exp(-u * 4.0f);
    }
    Shape(x, 0.006f, 0.04f);
    return x;
}

std::vector<float> MakeSweep(float from, float to, float seconds) {
    std::vector<float> x(static_cast<size_t>(Frames(seconds)));
    float phase = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        float u = static_cast<float>(i) / static_cast<float>(x.size());
        // Moves by equal ratios, so each octave takes the same time: from 300 to 900 Hz the middle
        // is about 520 Hz, not 600. Both ends must be above zero, which Render's clamps provide.
        float f = from * std::pow(to / from, u);
        phase += kTwoPi * f * kDt;
        x[i] = std::sin(phase) + 0.15f * std::sin(2 * phase);
    }
    Shape(x, 0.015f, 0.08f);
    return x;
}

// Zero, a negative value or NaN picks the fallback; this is how a recipe with seconds = 0 gets its
// kind's default length.
float Or(float v, float fallback) { return v > 0 ? v : fallback; }
}  // namespace

float Synth::Frequency(int semitones) { return kC4 * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

int Synth::ScaleNote(Scale scale, int degree) {
    static const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
    static const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
    static const std::vector<int> kPenta = {0, 2, 4, 7, 9};
    const std::vector<int>& s = scale == Scale::Major ? kMajor : scale == Scale::Minor ? kMinor : kPenta;
    int n = static_cast<int>(s.size());
    // Rounds towards minus infinity, so idx stays within the scale for negative degrees too. In
    // major, degree -1 gives octave -1 and idx 6, so 11 - 12 = -1, the B below C4; degree 9 gives
    // octave 1 and idx 2, so 4 + 12 = 16.
    int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    int idx = degree - octave * n;
    return s[static_cast<size_t>(idx)] + 12 * octave;
}

std::vector<float> Synth::Render(const SynthRecipe& r) {
    std::vector<float> x;
    switch (r.kind) {
        case SynthKind::Note:
            // Only the first note counts. With no notes x stays empty and is handled after the
            // switch.
            if (!r.notes.empty()) x = Tone(r.timbre, r.notes[0], Or(r.seconds, r.timbre == Timbre::Bell ? 1.2f : 0.7f));
            break;
        case SynthKind::Chord: {
            float len = Or(r.seconds, r.timbre == Timbre::Bell ? 1.4f : 1.0f);
            int at = 0;
            for (int s : r.notes) {
                // Each note keeps its full length, so a chord of three runs 0.036 s longer than
                // len.
                AddAt(x, Tone(r.timbre, s, len), at, 1.0f);
                at += Frames(0.018f);  // a gentle strum
            }
            break;
        }
        // The click's length is held to 0.01 to 0.06 s whatever the recipe asks; the two jingles
        // below ignore it altogether.
        case SynthKind::Click: x = MakeClick(std::clamp(Or(r.seconds, 0.04f), 0.01f, 0.06f)); break;
        case SynthKind::Pop: x = MakePop(Or(r.seconds, 0.08f)); break;
        case SynthKind::Whoosh: x = MakeWhoosh(Or(r.seconds, 0.45f)); break;
        case SynthKind::WinJingle: x = MakeWinJingle(); break;
        case SynthKind::LoseSting: x = MakeLoseSting(); break;
        case SynthKind::Kick: x = MakeKick(Or(r.seconds, 0.4f)); break;
        case SynthKind::Snare: x = MakeSnare(Or(r.seconds, 0.25f)); break;
        case SynthKind::Hat: x = MakeHat(Or(r.seconds, 0.09f)); break;
        case SynthKind::NoiseBurst: x = MakeNoiseBurst(Or(r.seconds, 0.25f)); break;
        case SynthKind::Sweep:
            // Parse refuses frequencies outside this range, but recipes built in code don't pass
            // through Parse, so they are clamped here.
            x = MakeSweep(std::clamp(Or(r.fromHz, 300.0f), 20.0f, 20000.0f), std::clamp(Or(r.toHz, 900.0f), 20.0f, 20000.0f),
                      Or(r.seconds, 0.5f));
            break;
    }
    // A note or chord without notes becomes one silent sample, so callers get a non-empty buffer.
    if (x.empty()) x.assign(1, 0.0f);
    // Because of this last step, gains inside a generator only set the balance between its parts,
    // not how loud the clip ends up.
    Normalise(x);
    return x;
}

// The key decides identity: recipes with equal keys share one clip, so a new field that changes
// the sound must also go into Key. With no current engine there is no cache, and each call renders
// a new clip.
std::shared_ptr<AudioClip> Synth::Get(const SynthRecipe& recipe) {
    std::string key = recipe.Key();
    AudioSystem* sys = Engine::TryCurrent() ? &Engine::Current().GetSystem<AudioSystem>() : nullptr;
    if (sys)
        if (auto c = sys->FindCachedClip(key)) return c;
    auto clip = AudioClip::FromSamples(key, Render(recipe), 1, kRate);
    if (sys) sys->CacheClip(key, clip);
    return clip;
}

// Text that doesn't parse gives null before anything is rendered or cached.
std::shared_ptr<AudioClip> Synth::Get(std::string_view text) {
    auto r = SynthRecipe::Parse(text);
    return r ? Get(*r) : nullptr;
}

// The helpers without a length argument leave seconds at 0, so Render picks the default for the
// kind and timbre.
std::shared_ptr<AudioClip> Synth::Note(int s, Timbre t) { return Get(SynthRecipe::Note(s, t)); }
std::shared_ptr<AudioClip> Synth::Chord(std::vector<int> s, Timbre t) { return Get(SynthRecipe::Chord(std::move(s), t)); }
std::shared_ptr<AudioClip> Synth::Click() { return Get(SynthRecipe::Of(SynthKind::Click)); }
std::shared_ptr<AudioClip> Synth::Pop() { return Get(SynthRecipe::Of(SynthKind::Pop)); }
std::shared_ptr<AudioClip> Synth::Whoosh() { return Get(SynthRecipe::Of(SynthKind::Whoosh)); }
std::shared_ptr<AudioClip> Synth::WinJingle() { return Get(SynthRecipe::Of(SynthKind::WinJingle)); }
std::shared_ptr<AudioClip> Synth::LoseSting() { return Get(SynthRecipe::Of(SynthKind::LoseSting)); }
std::shared_ptr<AudioClip> Synth::Kick() { return Get(SynthRecipe::Of(SynthKind::Kick)); }
std::shared_ptr<AudioClip> Synth::Snare() { return Get(SynthRecipe::Of(SynthKind::Snare)); }
std::shared_ptr<AudioClip> Synth::Hat() { return Get(SynthRecipe::Of(SynthKind::Hat)); }
std::shared_ptr<AudioClip> Synth::NoiseBurst(float s) { return Get(SynthRecipe::Of(SynthKind::NoiseBurst, s)); }
std::shared_ptr<AudioClip> Synth::Sweep(float a, float b, float s) { return Get(SynthRecipe::Sweep(a, b, s)); }

}  // namespace engine
