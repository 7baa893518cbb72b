#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SynthKind { Note, Chord, Click, Pop, Whoosh, WinJingle, LoseSting, Kick, Snare, Hat, NoiseBurst, Sweep };
enum class Timbre { Pluck, Bell };

// What the synthesiser makes. Its text form (Key) names the clip in the cache
// and is what data files write:
//   "note:E4:bell", "note:C5:pluck:0.8", "chord:C4+E4+G4:pluck", "click", "pop",
//   "whoosh", "win", "lose", "kick", "snare", "hat", "noise:0.3", "sweep:300:900:0.5".
struct SynthRecipe {
    SynthKind kind = SynthKind::Click;
    std::vector<int> notes;  // semitones from C4
    Timbre timbre = Timbre::Pluck;
    float seconds = 0;       // 0: the kind's own length
    float fromHz = 0, toHz = 0;

    static SynthRecipe Note(int semitone, Timbre timbre = Timbre::Pluck, float seconds = 0);
    static SynthRecipe Chord(std::vector<int> semitones, Timbre timbre = Timbre::Pluck, float seconds = 0);
    static SynthRecipe Of(SynthKind kind, float seconds = 0);
    static SynthRecipe Sweep(float fromHz, float toHz, float seconds = 0);

    std::string Key() const;
    // Nothing when the text is not a recipe.
    static std::optional<SynthRecipe> Parse(std::string_view text);

    // Note names: a letter, optional '#' or 'b', an octave ("C4", "F#5", "Bb3").
    static std::optional<int> ParseNote(std::string_view name);
    static std::string NoteName(int semitone);
};

}  // namespace engine
