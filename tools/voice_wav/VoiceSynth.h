#pragma once
#include <string>
#include <vector>

// A voice-like recording for scripted plays: a sung vowel (a fundamental with
// falling harmonics and a slow vibrato) over a breath noise, shaped by an
// envelope of parts. Past its soft attack every voiced part stays loud over
// any window of 64 samples or more, as a microphone meter reads it.
class VoiceSynth {
public:
    enum class Kind { Silence, Steady, Shout };
    struct Part {
        Kind kind = Kind::Silence;
        float seconds = 0;
    };

    // "silence:0.5,steady:2,shout:0.4": parts in order; false with a reason on a bad text.
    static bool ParsePattern(const std::string& text, std::vector<Part>& out, std::string* error);
    // Mono samples in -1..1 at the given rate.
    static std::vector<float> Render(const std::vector<Part>& parts, int rate);
};
