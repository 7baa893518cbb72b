/*
 * Markup is parsed into styled runs, and runs are laid out into lines and positioned pieces. The
 * parser tests compare the runs from RichText::Parse directly; the layout tests pass such runs to
 * TextLayout::Build together with a FixedMeasure. That class replaces real font metrics with
 * simple multiples of the size, so that wrapping points and baselines can be worked out by hand.
 * Most checks go through tables of cases, and the case is printed when one fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasure.h"

using namespace engine;

TEST(UiRichText, ParsesTagsIntoStyledRuns) {
    // The style that text has outside any tag, and the one it returns to when a tag closes.
    TextRun base;
    base.size = 40;
    base.color = Color::white();
    struct Expect {
        std::string text;
        Color color;
        bool bold;
        int size;
    };
    const Color red = Color::FromHex("#FF0000");
    // The last two of the eight digits are the alpha.
    const Color halfBlue = Color::FromHex("#0000FF80");
    struct Case {
        const char* name;
        const char* input;
        std::vector<Expect> runs;
    };
    // A tag that is unknown, malformed or closed out of turn stays in the text and does not split
    // the run. In the crossed case </b> arrives while the colour is the innermost open tag, so it
    // is kept as text; </color> then closes the colour, and bold lasts to the end, which makes "y"
    // white and bold. Tags with nothing between them yield no empty run, so the score label gives
    // two runs.
    const Case cases[] = {
        {"plain", "Hello", {{"Hello", Color::white(), false, 40}}},
        {"colour", "a<color=#FF0000>b</color>c",
         {{"a", Color::white(), false, 40}, {"b", red, false, 40}, {"c", Color::white(), false, 40}}},
        {"colour with alpha", "<color=#0000FF80>x</color>", {{"x", halfBlue, false, 40}}},
        {"nested bold and size", "<b>A<size=80>B</size></b>C",
         {{"A", Color::white(), true, 40}, {"B", Color::white(), true, 80}, {"C", Color::white(), false, 40}}},
        {"unknown tag stays", "<i>x</i>", {{"<i>x</i>", Color::white(), false, 40}}},
        {"bad colour stays", "<color=red>x", {{"<color=red>x", Color::white(), false, 40}}},
        {"bad size stays", "<size=0>x<size=abc>", {{"<size=0>x<size=abc>", Color::white(), false, 40}}},
        {"crossed closing tag stays", "<b><color=#FF0000>x</b></color>y",
         {{"x</b>", red, true, 40}, {"y", Color::white(), true, 40}}},
        {"stray closing tag stays", "a</b>", {{"a</b>", Color::white(), false, 40}}},
        {"open tag runs to the end", "a<b>b", {{"a", Color::white(), false, 40}, {"b", Color::white(), true, 40}}},
        {"lone angle bracket", "1 < 2 <", {{"1 < 2 <", Color::white(), false, 40}}},
        {"score label", "SCORE <color=#06D6A0><b>12</b></color>",
         {{"SCORE ", Color::white(), false, 40}, {"12", Color::FromHex("#06D6A0"), true, 40}}},
    };
    for (const auto& c : cases) {
        auto runs = RichText::Parse(c.input, base);
        // Has to be an ASSERT, since the loop below indexes both lists by the same i. A mismatch
        // ends the whole test, not just this case.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.name;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.name;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.name;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.name;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << c.name;
        }
    }
    EXPECT_EQ(RichText::Strip("<b>GO</b> <size=9>now</size>"), "GO now");
}

namespace {

// Every character is half the size wide; lines are the size tall, ascent 0.8 of it.
class FixedMeasure : public TextMeasure {
public:
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped. The two bytes C3 A9 count as one character, which is 10 wide at size 20. Bold makes
    // no difference here.
    float Width(const std::string& s, int px, bool) const override {
        size_t n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++n;
        return static_cast<float>(n) * px * 0.5f;
    }
    // At size 20 the baseline lies 16 below the top of the line.
    float Ascent(int px, bool) const override { return px * 0.8f; }
    float LineHeight(int px, bool) const override { return static_cast<float>(px); }
};

// Joins the pieces of each line into one string. A line without pieces gives an empty string, so
// blank lines still show up in the comparison.
std::vector<std::string> LineTexts(const TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines()) {
        std::string t;
        for (auto& p : line.pieces) t += p.run.text;
        out.push_back(t);
    }
    return out;
}

}  // namespace

TEST(UiTextLayout, WrapsBreaksAndTruncates) {
    FixedMeasure m;
    TextRun base;
    base.size = 20;  // 10 units per character
    // Parses and lays out in one step, so that a case needs just its text, box and flags.
    auto layout = [&](const std::string& text, float w, float h, bool wrap, bool truncate) {
        TextLayout::Settings s;
        s.width = w;
        s.height = h;
        s.wrap = wrap;
        s.truncate = truncate;
        return TextLayout::Build(RichText::Parse(text, base), base, s, m);
    };
    struct Case {
        const char* name;
        const char* text;
        float width, height;
        bool wrap, truncate;
        std::vector<std::string> lines;
    };
    // A width of 100 holds ten characters. "tap to play" has eleven, so the line breaks after
    // "to", and the space at the break is dropped. In the truncate case six characters fit across,
    // and a height of 45 holds two whole 20-unit lines, so "three" and "four" are lost.
    const Case cases[] = {
        {"fits", "tap to play", 200, 100, true, false, {"tap to play"}},
        {"wraps at spaces", "tap to play now", 100, 100, true, false, {"tap to", "play now"}},
        {"explicit breaks and an empty line", "a\n\nb", 100, 100, true, false, {"a", "", "b"}},
        {"long word breaks between letters", "abcdefghijkl", 50, 100, true, false, {"abcde", "fghij", "kl"}},
        {"overflow keeps one line", "tap to play now", 100, 100, false, false, {"tap to play now"}},
        {"truncate drops what does not fit", "one two three four", 60, 45, true, true, {"one", "two"}},
        {"multi-byte letters count once", "\xC3\xA9\xC3\xA9\xC3\xA9", 20, 100, true, false,
         {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LineTexts(layout(c.text, c.width, c.height, c.wrap, c.truncate)), c.lines) << c.name;
}

TEST(UiTextLayout, AlignsLinesInTheBox) {
    FixedMeasure m;
    TextRun base;
    base.size = 20;
    TextLayout::Settings s;
    s.width = 200;
    s.height = 100;
    struct Case {
        TextAnchor anchor;
        float x, baseline;  // of the first piece, "abcd" being 40 wide and one 20-tall line
    };
    // Baselines are measured upwards from the bottom of the box. At the top the line ends at 100,
    // so its baseline is 100 - 16 = 84; in the middle it spans 40 to 60, at the bottom 0 to 20.
    // Across, the 40-wide text leaves 160 free: none of it lies to the left, or half, or all.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 100 - 16},      {TextAnchor::UpperRight, 160, 100 - 16},
        {TextAnchor::MiddleCenter, 80, 60 - 16},   {TextAnchor::LowerLeft, 0, 20 - 16},
        {TextAnchor::LowerCenter, 80, 20 - 16},
    };
    for (const auto& c : cases) {
        s.alignment = c.anchor;
        auto l = TextLayout::Build(RichText::Parse("abcd", base), base, s, m);
        auto pieces = l.pieces();
        // Stops here if the count is wrong, as the next lines read the first piece.
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_FLOAT_EQ(pieces[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(pieces[0].baseline, c.baseline) << static_cast<int>(c.anchor);
    }
    // A bigger run raises the whole line; pieces of one line share the baseline.
    s.alignment = TextAnchor::UpperLeft;
    // The change of size splits the text into three pieces, although it is one line.
    auto l = TextLayout::Build(RichText::Parse("a<size=40>B</size>c", base), base, s, m);
    auto pieces = l.pieces();
    ASSERT_EQ(pieces.size(), 3u);
    // The largest run sets the line's ascent: 0.8 x 40 = 32.
    EXPECT_FLOAT_EQ(pieces[0].baseline, 100 - 32);
    EXPECT_FLOAT_EQ(pieces[2].baseline, pieces[0].baseline);
    // After "a", 10 wide at size 20, and "B", 20 wide at size 40.
    EXPECT_FLOAT_EQ(pieces[2].x, 10 + 20);
    // The height of the tallest run, not a sum over the pieces.
    EXPECT_FLOAT_EQ(l.preferredHeight(), 40);
}
