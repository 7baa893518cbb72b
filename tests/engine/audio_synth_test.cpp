/*
 * Checks sound synthesis from the bottom up: note numbers to frequencies, recipe text to a parsed
 * recipe, a recipe to samples, and a recipe to a shared clip. Sounds are judged by measurable
 * traits such as length, peak, edges and zero crossings, so a recipe can be retuned within those
 * limits. The tests that calculate, parse or render run without a harness; the one that fetches
 * clips starts one first.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "tests/engine/AudioTestUtil.h"

using namespace engine;
using namespace audio_test;

TEST(Synth, EqualTemperamentFromC4) {
    EXPECT_FLOAT_EQ(Synth::Frequency(0), 261.63f);
    EXPECT_NEAR(Synth::Frequency(9), 440.0f, 0.05f);
    EXPECT_NEAR(Synth::Frequency(12), 523.26f, 0.01f);
    EXPECT_NEAR(Synth::Frequency(-12), 130.815f, 0.01f);
    // Notes are semitones from C4 and degrees count from 0, so degree 7 is the octave (12) and
    // degree 8 is the second note one octave up (2 + 12 = 14).
    const int major[] = {0, 2, 4, 5, 7, 9, 11, 12, 14};
    for (int d = 0; d < 9; ++d) EXPECT_EQ(Synth::ScaleNote(Scale::Major, d), major[d]) << d;
    // Negative degrees go on into the octave below: the last major step, 11, less 12 gives -1.
    EXPECT_EQ(Synth::ScaleNote(Scale::Major, -1), -1);  // B3
    EXPECT_EQ(Synth::ScaleNote(Scale::Minor, 2), 3);
    // This scale has five notes to the octave, so degree 5 is already the octave.
    EXPECT_EQ(Synth::ScaleNote(Scale::Pentatonic, 5), 12);
}

// Every recipe: the length its kind promises, a soft start, and a peak at -3 dBFS.
TEST(Synth, RecipesHaveTheirLengthsAndNeverClip) {
    struct Case {
        const char* recipe;
        float minSeconds, maxSeconds;
    };
    // Equal bounds mean the recipe text sets the length itself, as in noise:0.3; the 1e-3 slack
    // below absorbs rounding to whole samples.
    const Case cases[] = {
        {"click", 0.03f, 0.06f},          {"pop", 0.07f, 0.09f},       {"win", 0.8f, 1.5f},
        {"lose", 0.5f, 1.0f},             {"whoosh", 0.2f, 1.0f},      {"kick", 0.2f, 0.6f},
        {"snare", 0.1f, 0.4f},            {"hat", 0.03f, 0.2f},        {"noise:0.3", 0.3f, 0.3f},
        {"sweep:200:2000:0.6", 0.6f, 0.6f}, {"note:A4:pluck", 0.3f, 1.5f}, {"note:C6:bell", 0.5f, 2.0f},
        {"chord:C4+E4+G4:pluck", 0.5f, 1.6f}, {"click:5", 0.03f, 0.06f},
    };
    for (const auto& c : cases) {
        auto r = SynthRecipe::Parse(c.recipe);
        // This must be an ASSERT, because the next line dereferences the parsed recipe.
        ASSERT_TRUE(r) << c.recipe;
        std::vector<float> x = Synth::Render(*r);
        float seconds = static_cast<float>(x.size()) / Synth::kRate;
        EXPECT_GE(seconds, c.minSeconds - 1e-3f) << c.recipe;
        EXPECT_LE(seconds, c.maxSeconds + 1e-3f) << c.recipe;
        EXPECT_NEAR(Peak(x), Synth::kPeak, 1e-3f) << c.recipe;
        EXPECT_LT(std::fabs(x.front()), 1e-3f) << c.recipe;
        // The end gets ten times the tolerance of the start, since a decaying tail need not reach
        // zero exactly.
        EXPECT_LT(std::fabs(x.back()), 1e-2f) << c.recipe;
        // Soft attack: the first half millisecond stays well below the peak.
        EXPECT_LT(Peak(std::vector<float>(x.begin(), x.begin() + 24)), 0.35f) << c.recipe;
    }
}

// The win jingle rises and the lose sting falls: compare where the pitch sits early and late.
TEST(Synth, JingleRisesAndStingFalls) {
    // Estimates pitch in Hz by counting sign changes between neighbouring samples. A cycle crosses
    // zero twice, hence the division by 2: about 157 crossings in 0.2 s give 157 / 0.2 / 2, or
    // roughly 392 Hz, which is G4. Both times must lie within the sound, as the indices are not
    // checked.
    auto zeroCrossingRate = [](const std::vector<float>& x, float from, float to) {
        size_t a = static_cast<size_t>(from * Synth::kRate), b = static_cast<size_t>(to * Synth::kRate);
        int n = 0;
        for (size_t i = a + 1; i < b; ++i) n += (x[i - 1] < 0) != (x[i] < 0);
        return n / (to - from) / 2;
    };
    auto win = Synth::Render(*SynthRecipe::Parse("win"));
    EXPECT_LT(zeroCrossingRate(win, 0.02f, 0.1f), zeroCrossingRate(win, 0.36f, 0.5f));
    auto lose = Synth::Render(*SynthRecipe::Parse("lose"));
    float first = zeroCrossingRate(lose, 0.05f, 0.25f), second = zeroCrossingRate(lose, 0.4f, 0.6f);
    // One crossing more or less in a 0.2 s window shifts the estimate by 2.5 Hz, so 15 Hz allows
    // for about six.
    EXPECT_NEAR(first, Synth::Frequency(7), 15);   // G4
    EXPECT_NEAR(second, Synth::Frequency(4), 15);  // E4, a minor third below
}

TEST(SynthRecipeText, RoundTripsAndRefusesNonsense) {
    const char* good[] = {"note:E4:bell", "note:F#5:pluck:0.8", "chord:C4+E4+G4:pluck", "click", "win",
                          "noise:0.3", "sweep:300:900:0.5", "note:Bb3:pluck"};
    for (const char* g : good) {
        auto r = SynthRecipe::Parse(g);
        ASSERT_TRUE(r) << g;
        auto again = SynthRecipe::Parse(r->Key());
        ASSERT_TRUE(again) << r->Key();
        // Key is compared with the Key of its own reparse, not with the input text, because it
        // writes out defaults: note:E4 becomes note:E4:pluck.
        EXPECT_EQ(again->Key(), r->Key());
    }
    EXPECT_EQ(SynthRecipe::Parse("note:E4")->Key(), "note:E4:pluck");
    // B3 is -1, and the flat takes it one semitone lower.
    EXPECT_EQ(SynthRecipe::Parse("note:Bb3")->notes[0], -2);
    // Near misses of accepted forms are here on purpose: a plus sign joins notes in a chord but
    // not in a note, and click takes one number but not two.
    const char* bad[] = {"", "drum", "note", "note:H4", "note:C4+E4", "note:C4:organ", "noise:-1", "noise:abc",
                         "sweep:10:900", "sweep:300", "click:1:2", "chord:C4+:pluck", "noise:1e9"};
    for (const char* b : bad) EXPECT_FALSE(SynthRecipe::Parse(b).has_value()) << b;
}

TEST(Synth, ClipsAreMadeOncePerRecipe) {
    engine::testing::Harness h;
    auto a = Synth::Click();
    auto b = Synth::Get("click");
    EXPECT_EQ(a.get(), b.get());
    // The timbre is part of what identifies a clip, so the same note in another timbre is a
    // separate one.
    EXPECT_NE(Synth::Note(0).get(), Synth::Note(0, Timbre::Bell).get());
    EXPECT_EQ(Synth::Get("nonsense"), nullptr);
    EXPECT_EQ(a->frequency(), 48000);
    EXPECT_EQ(a->channels(), 1);
}
