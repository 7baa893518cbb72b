#pragma once
#include <string>

namespace engine {

// Font metrics the text layout needs, in pixels, for a size and weight.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(const std::string& utf8, int pixelSize, bool bold) const = 0;
    virtual float Ascent(int pixelSize, bool bold) const = 0;
    virtual float LineHeight(int pixelSize, bool bold) const = 0;
};

}  // namespace engine
