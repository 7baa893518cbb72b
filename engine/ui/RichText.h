#pragma once
#include <string>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine {

// The rich-text subset of labels: <color=#RRGGBB> or <color=#RRGGBBAA>, <b>,
// <size=N>, each closed by its </tag>; tags nest. A tag that is not one of
// these, is malformed, or closes a tag that is not the innermost open one is
// kept as plain text. Tags left open run to the end.
class RichText {
public:
    // Splits the text into styled runs starting from the base style (its text is ignored).
    static std::vector<TextRun> Parse(const std::string& text, const TextRun& base);
    // The text with every recognised tag removed.
    static std::string Strip(const std::string& text);
};

}  // namespace engine
