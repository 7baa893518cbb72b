#pragma once
#include <string>
#include <vector>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace engine {

class TextMeasure;

// Lays styled runs out in a box: explicit line breaks, word wrapping (a word
// wider than the box breaks between letters), line spacing, alignment, and
// dropping the lines that do not fit when truncating. Units are pixels; the box
// runs from (0,0) at the bottom left to (width, height).
class TextLayout {
public:
    struct Settings {
        float width = 0, height = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;       // else lines run past the box
        bool truncate = false;  // else lines past the bottom still show
        float lineSpacing = 1.0f;
    };
    // A stretch of one style on one line: its left end and baseline.
    struct Piece {
        TextRun run;
        float x = 0, baseline = 0, width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, height = 0;
    };

    static TextLayout Build(const std::vector<TextRun>& runs, const TextRun& base, const Settings& s,
                            const TextMeasure& m);

    const std::vector<Line>& lines() const { return _lines; }
    float preferredHeight() const { return _height; }
    float preferredWidth() const;
    // Every piece, line after line.
    std::vector<Piece> pieces() const;

private:
    std::vector<Line> _lines;
    float _height = 0;
};

}  // namespace engine
