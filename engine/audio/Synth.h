#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/SynthRecipe.h"

namespace engine {

class AudioClip;

enum class Scale { Major, Minor, Pentatonic };

// The game's own sounds, made from recipes: notes and chords with a plucked or
// bell timbre, clicks, pops, whooshes, the win jingle and lose sting, drum hits,
// noise bursts and sweeps. Mono at 48 kHz, soft attack, peaks at -3 dBFS.
// Get() makes each recipe once and keeps the clip in the audio system's cache.
class Synth {
public:
    static constexpr int kRate = 48000;
    static constexpr float kC4 = 261.63f;
    static constexpr float kPeak = 0.70795f;  // -3 dBFS

    // Equal temperament from C4.
    static float Frequency(int semitonesFromC4);
    // The semitone (from C4) of a degree of a scale on C4; degrees past the scale's
    // length go up an octave, negative ones down.
    static int ScaleNote(Scale scale, int degree);

    // The samples of a recipe (no cache, no engine needed).
    static std::vector<float> Render(const SynthRecipe& recipe);

    static std::shared_ptr<AudioClip> Get(const SynthRecipe& recipe);
    // Null when the text is not a recipe.
    static std::shared_ptr<AudioClip> Get(std::string_view recipeText);

    static std::shared_ptr<AudioClip> Note(int semitone, Timbre timbre = Timbre::Pluck);
    static std::shared_ptr<AudioClip> Chord(std::vector<int> semitones, Timbre timbre = Timbre::Pluck);
    static std::shared_ptr<AudioClip> Click();
    static std::shared_ptr<AudioClip> Pop();
    static std::shared_ptr<AudioClip> Whoosh();
    static std::shared_ptr<AudioClip> WinJingle();
    static std::shared_ptr<AudioClip> LoseSting();
    static std::shared_ptr<AudioClip> Kick();
    static std::shared_ptr<AudioClip> Snare();
    static std::shared_ptr<AudioClip> Hat();
    static std::shared_ptr<AudioClip> NoiseBurst(float seconds = 0);
    static std::shared_ptr<AudioClip> Sweep(float fromHz, float toHz, float seconds = 0);
};

}  // namespace engine
