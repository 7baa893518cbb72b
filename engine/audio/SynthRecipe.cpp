/*
 * Converts sound recipes to and from colon-separated text. Key writes the text and Parse reads it;
 * both take the kind's word from one table, so renaming an entry changes cache keys and the
 * accepted input together. Notes are held as semitones from C4, with ParseNote and NoteName
 * translating at the edges. Parse checks each part and gives nothing at the first one that doesn't
 * fit, while the factory functions store their arguments unchecked.
 */
#include "engine/audio/SynthRecipe.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {
struct KindName {
    SynthKind kind;
    const char* name;
};
// A new kind needs a row here: without one, Key would write an empty name and Parse could not find
// it.
constexpr KindName kNames[] = {
    {SynthKind::Note, "note"},   {SynthKind::Chord, "chord"},     {SynthKind::Click, "click"},
    {SynthKind::Pop, "pop"},     {SynthKind::Whoosh, "whoosh"},   {SynthKind::WinJingle, "win"},
    {SynthKind::LoseSting, "lose"}, {SynthKind::Kick, "kick"},    {SynthKind::Snare, "snare"},
    {SynthKind::Hat, "hat"},     {SynthKind::NoiseBurst, "noise"}, {SynthKind::Sweep, "sweep"},
};

// Keeps empty pieces and returns at least one, so Parse can read parts[0] even for empty text.
// "noise:" gives "noise" and "", and the empty length is then refused by Number. The pieces are
// views into s and must not outlive its characters.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (true) {
        size_t n = s.find(sep, at);
        out.push_back(s.substr(at, n == std::string_view::npos ? std::string_view::npos : n - at));
        if (n == std::string_view::npos) break;
        at = n + 1;
    }
    return out;
}

std::optional<float> Number(std::string_view s) {
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole piece must be a number: "0.5s" stops early and is refused, as are negative,
    // infinite and NaN values.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// Writes up to six significant digits without trailing zeros, so 0.5 gives "0.5" and 300 gives
// "300".
std::string Num(float v) { return fmt::format("{:g}", v); }
}  // namespace

SynthRecipe SynthRecipe::Note(int semitone, Timbre timbre, float seconds) {
    SynthRecipe r;
    r.kind = SynthKind::Note;
    r.notes = {semitone};
    r.timbre = timbre;
    r.seconds = seconds;
    return r;
}

SynthRecipe SynthRecipe::Chord(std::vector<int> semitones, Timbre timbre, float seconds) {
    SynthRecipe r;
    r.kind = SynthKind::Chord;
    r.notes = std::move(semitones);
    r.timbre = timbre;
    r.seconds = seconds;
    return r;
}

SynthRecipe SynthRecipe::Of(SynthKind kind, float seconds) {
    SynthRecipe r;
    r.kind = kind;
    r.seconds = seconds;
    return r;
}

SynthRecipe SynthRecipe::Sweep(float fromHz, float toHz, float seconds) {
    SynthRecipe r;
    r.kind = SynthKind::Sweep;
    r.fromHz = fromHz;
    r.toHz = toHz;
    r.seconds = seconds;
    return r;
}

std::optional<int> SynthRecipe::ParseNote(std::string_view n) {
    // Semitones above C, since octave numbers change at C; that is why A and B hold the largest
    // values.
    static constexpr int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (n.size() < 2) return std::nullopt;
    char l = n[0];
    if (l >= 'a' && l <= 'g') l = static_cast<char>(l - 'a' + 'A');
    if (l < 'A' || l > 'G') return std::nullopt;
    int semi = kLetter[l - 'A'];
    size_t at = 1;
    if (n[at] == '#') {
        ++semi;
        ++at;
    } else if (n[at] == 'b') {
        --semi;
        ++at;
    }
    int octave = 0;
    std::string_view rest = n.substr(at);
    if (rest.empty()) return std::nullopt;
    auto r = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    if (r.ec != std::errc() || r.ptr != rest.data() + rest.size() || octave < 0 || octave > 9) return std::nullopt;
    // Octave 4 is the zero point: "F#5" is 5 + 1 + 12 = 18 and "Bb3" is 11 - 1 - 12 = -2. "Cb4"
    // comes out as -1, the same note as B3.
    return semi + (octave - 4) * 12;
}

std::string SynthRecipe::NoteName(int semitone) {
    static constexpr const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Floor and the double modulo keep negative semitones right: -1 gives octave 3 and index 11,
    // "B3". Plain integer division would round towards zero and name the wrong octave.
    int octave = 4 + static_cast<int>(std::floor(semitone / 12.0));
    int pc = ((semitone % 12) + 12) % 12;
    return std::string(kNames[pc]) + std::to_string(octave);
}

// Writes one spelling per note and spells out the timbre, so "note:Bb3" and "note:A#3:pluck" share
// the key "note:A#3:pluck". The length appears only when above zero; a default length written out,
// as in "note:C4:pluck:0.7", therefore has a key of its own.
std::string SynthRecipe::Key() const {
    std::string name;
    for (auto& k : kNames)
        if (k.kind == kind) name = k.name;
    const char* timbreName = timbre == Timbre::Bell ? "bell" : "pluck";
    switch (kind) {
        case SynthKind::Note:
        case SynthKind::Chord: {
            std::string notesText;
            for (size_t i = 0; i < notes.size(); ++i) notesText += (i ? "+" : "") + NoteName(notes[i]);
            std::string k = name + ":" + notesText + ":" + timbreName;
            if (seconds > 0) k += ":" + Num(seconds);
            return k;
        }
        case SynthKind::Sweep: {
            std::string k = name + ":" + Num(fromHz) + ":" + Num(toHz);
            if (seconds > 0) k += ":" + Num(seconds);
            return k;
        }
        default:
            return seconds > 0 ? name + ":" + Num(seconds) : name;
    }
}

std::optional<SynthRecipe> SynthRecipe::Parse(std::string_view text) {
    auto parts = Split(text, ':');
    SynthRecipe r;
    bool found = false;
    for (auto& k : kNames)
        if (parts[0] == k.name) {
            r.kind = k.kind;
            found = true;
        }
    if (!found) return std::nullopt;
    // Reads the optional length at index i, which must be the last part. A missing part is fine
    // and leaves 0, the kind's default; further parts, a bad number or more than 30 seconds fail.
    auto seconds = [&](size_t i) -> bool {
        if (parts.size() <= i) return true;
        if (parts.size() > i + 1) return false;
        auto v = Number(parts[i]);
        if (!v || *v > 30) return false;
        r.seconds = *v;
        return true;
    };
    switch (r.kind) {
        case SynthKind::Note:
        case SynthKind::Chord: {
            if (parts.size() < 2) return std::nullopt;
            for (auto n : Split(parts[1], '+')) {
                auto s = ParseNote(n);
                if (!s) return std::nullopt;
                r.notes.push_back(*s);
            }
            // Chords may hold one or more notes, but a note written as "note:C4+E4" is refused.
            if (r.kind == SynthKind::Note && r.notes.size() != 1) return std::nullopt;
            // The third part must be a timbre, so a length can only follow a written one:
            // "note:C4:pluck:0.8" is read, "note:C4:0.8" is refused.
            if (parts.size() >= 3) {
                if (parts[2] == "bell") {
                    r.timbre = Timbre::Bell;
                } else if (parts[2] != "pluck") {
                    return std::nullopt;
                }
            }
            if (!seconds(3)) return std::nullopt;
            return r;
        }
        case SynthKind::Sweep: {
            if (parts.size() < 3) return std::nullopt;
            auto a = Number(parts[1]), b = Number(parts[2]);
            // The same limits as Render's clamps, but here a value outside them rejects the text
            // instead of being moved.
            if (!a || !b || *a < 20 || *b < 20 || *a > 20000 || *b > 20000) return std::nullopt;
            r.fromHz = *a;
            r.toHz = *b;
            if (!seconds(3)) return std::nullopt;
            return r;
        }
        default:
            if (!seconds(1)) return std::nullopt;
            return r;
    }
}

}  // namespace engine
