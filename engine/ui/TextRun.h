#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {

// A stretch of text with one style, as the rich-text tags leave it.
struct TextRun {
    std::string text;
    Color color = Color::white();
    bool bold = false;
    int size = 0;  // font size in canvas units

    bool SameStyle(const TextRun& o) const { return color == o.color && bold == o.bold && size == o.size; }
};

}  // namespace engine
