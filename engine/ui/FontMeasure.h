#pragma once
#include <string>

#include "engine/ui/TextMeasure.h"

namespace engine {

// Text metrics from the TrueType faces of a family (its "-Bold" face for bold).
class FontMeasure : public TextMeasure {
public:
    explicit FontMeasure(std::string family) : _family(std::move(family)) {}
    float Width(const std::string& utf8, int pixelSize, bool bold) const override;
    float Ascent(int pixelSize, bool bold) const override;
    float LineHeight(int pixelSize, bool bold) const override;

private:
    std::string _family;
};

}  // namespace engine
