/*
 * Turns styled runs into placed lines in one forward pass. Build has Split cut the runs into
 * atoms, packs them greedily into rows, breaking oversized words with BreakWord, then measures
 * each row as a line and merges neighbours of one style into pieces. Truncation comes next, and
 * only then the vertical placement, because the alignment depends on the total height of the lines
 * that remain. Until that last step a piece's baseline field holds its line's ascent.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

// Reads the byte count of a character from its lead byte: 0xC3 shifted right by 5 gives 6, so 2
// bytes. A stray continuation byte counts as 1, so a scan still moves forward on malformed text.
size_t Utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// A word, a run of spaces, or a line break, in one style.
struct Atom {
    TextRun run;
    enum class Kind { Word, Space, Break } kind;
    float width = 0;
};

// An atom never spans two runs, so a change of style is also a place where a line can wrap. Break
// atoms keep width 0.
std::vector<Atom> Split(const std::vector<TextRun>& runs, const TextMeasure& m) {
    std::vector<Atom> atoms;
    for (const auto& r : runs) {
        size_t i = 0;
        while (i < r.text.size()) {
            char c = r.text[i];
            Atom a{r, Atom::Kind::Word, 0};
            if (c == '\n') {
                a.kind = Atom::Kind::Break;
                a.run.text.assign(1, '\n');
                ++i;
            } else {
                bool space = c == ' ';
                size_t j = i;
                while (j < r.text.size() && r.text[j] != '\n' && (r.text[j] == ' ') == space) ++j;
                a.kind = space ? Atom::Kind::Space : Atom::Kind::Word;
                a.run.text = r.text.substr(i, j - i);
                a.width = m.Width(a.run.text, a.run.size, a.run.bold);
                i = j;
            }
            atoms.push_back(a);
        }
    }
    return atoms;
}

// Splits a word too wide for the box into pieces that fit (at least one letter each).
std::vector<Atom> BreakWord(const Atom& w, float width, const TextMeasure& m) {
    std::vector<Atom> out;
    const std::string& s = w.run.text;
    size_t start = 0;
    while (start < s.size()) {
        // The first letter is taken without measuring, so each piece consumes text and the loop
        // ends even when the box is narrower than one letter. With letters 10 wide and a width of
        // 25, "abcde" becomes "ab", "cd", "e".
        size_t end = start + Utf8Length(static_cast<unsigned char>(s[start]));
        while (end < s.size()) {
            size_t next = end + Utf8Length(static_cast<unsigned char>(s[end]));
            if (m.Width(s.substr(start, next - start), w.run.size, w.run.bold) > width) break;
            end = next;
        }
        Atom a = w;
        a.run.text = s.substr(start, end - start);
        a.width = m.Width(a.run.text, a.run.size, a.run.bold);
        out.push_back(a);
        start = end;
    }
    return out;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextRun& base, const Settings& s,
                             const TextMeasure& m) {
    // Starting with one row gives empty text a single line, as tall as the base style.
    std::vector<std::vector<Atom>> rows(1);
    float x = 0;
    for (const Atom& a : Split(runs, m)) {
        if (a.kind == Atom::Kind::Break) {
            rows.emplace_back();
            x = 0;
            continue;
        }
        if (a.kind == Atom::Kind::Space) {
            // Spaces never start a wrapped line.
            if (x == 0 && rows.size() > 1 && s.wrap && rows.back().empty()) continue;
            // Spaces may run past the box here, since only a word starts a new row; those left at
            // a row's end are trimmed below.
            rows.back().push_back(a);
            x += a.width;
            continue;
        }
        // The 0.01 absorbs rounding for a word that just fits. At width 100 with x at 60, a word
        // of 45 wraps and one of 40 stays. The x > 0 test keeps a wide first word from leaving an
        // empty row above it.
        if (s.wrap && x + a.width > s.width + 0.01f && x > 0) {
            rows.emplace_back();
            x = 0;
        }
        // The wrap above has already moved an oversized word off a partly filled row. After its
        // last piece x holds that piece's width, so the next word can follow on the same row.
        if (s.wrap && a.width > s.width + 0.01f) {
            auto parts = BreakWord(a, s.width, m);
            for (size_t i = 0; i < parts.size(); ++i) {
                if (i > 0) {
                    rows.emplace_back();
                    x = 0;
                }
                rows.back().push_back(parts[i]);
                x += parts[i].width;
            }
            continue;
        }
        rows.back().push_back(a);
        x += a.width;
    }

    TextLayout out;
    for (auto& row : rows) {
        // Trailing spaces take no room at the end of a line.
        while (!row.empty() && row.back().kind == Atom::Kind::Space) row.pop_back();
        Line line;
        float ascent = 0, height = 0;
        // A blank line has no atoms to measure, so it borrows the base style's metrics.
        if (row.empty()) {
            ascent = m.Ascent(base.size, base.bold);
            height = m.LineHeight(base.size, base.bold);
        }
        for (auto& a : row) {
            ascent = std::max(ascent, m.Ascent(a.run.size, a.run.bold));
            height = std::max(height, m.LineHeight(a.run.size, a.run.bold));
        }
        // Spacing scales the height but not the ascent, so the extra room falls below the text: a
        // height of 20 at spacing 1.5 gives 30 with the baseline still one ascent under the line's
        // top.
        line.height = height * s.lineSpacing;
        float px = 0;
        for (auto& a : row) {
            if (!line.pieces.empty() && line.pieces.back().run.SameStyle(a.run)) {
                line.pieces.back().run.text += a.run.text;
                line.pieces.back().width += a.width;
            } else {
                line.pieces.push_back(Piece{a.run, px, ascent, a.width});
            }
            px += a.width;
        }
        line.width = px;
        out._lines.push_back(line);
    }

    // Keeps whole lines from the top until one overflows, with half a pixel of tolerance. In a box
    // 50 high, lines of 20 reach 20, 40, then 60, so two remain; a first line that is too tall
    // leaves none.
    if (s.truncate) {
        float used = 0;
        size_t keep = 0;
        for (; keep < out._lines.size(); ++keep) {
            if (used + out._lines[keep].height > s.height + 0.5f) break;
            used += out._lines[keep].height;
        }
        out._lines.resize(keep);
    }
    for (auto& l : out._lines) out._height += l.height;

    // Reads the anchor as row * 3 + column, so this depends on the enum's numeric order: 5 gives
    // row 1 and column 2, middle right.
    int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    float top = s.height;
    // Y grows upwards and top is the upper edge of the first line. A box of 100 with 40 of text
    // starts at 70, leaving 30 above and below.
    if (row == 1) top = s.height - (s.height - out._height) * 0.5f;
    if (row == 2) top = out._height;
    for (auto& l : out._lines) {
        // Without wrapping a line can be wider than the box, which makes left negative: a centred
        // line of 120 in 100 starts at -10.
        float left = col == 0 ? 0 : (col == 1 ? (s.width - l.width) * 0.5f : s.width - l.width);
        for (auto& p : l.pieces) {
            float ascent = p.baseline;  // held the line's ascent until now
            p.x += left;
            p.baseline = top - ascent;
        }
        top -= l.height;
    }
    return out;
}

// The widest line as laid out, after wrapping and truncation; 0 when no line was kept.
float TextLayout::preferredWidth() const {
    float w = 0;
    for (auto& l : _lines) w = std::max(w, l.width);
    return w;
}

std::vector<TextLayout::Piece> TextLayout::pieces() const {
    std::vector<Piece> out;
    for (auto& l : _lines) out.insert(out.end(), l.pieces.begin(), l.pieces.end());
    return out;
}

}  // namespace engine
