/*
 * Answers each measuring call by looking up the face for the family, size and weight, and
 * returning its figure as a float.
 */
#include "engine/ui/FontMeasure.h"

#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Font* FaceFor(const std::string& family, int px, bool bold) {
    // Sizes of zero or less ask for a 1 pixel face.
    return Font::Get(Text::FamilyFor(family, bold), px > 0 ? px : 1);
}
}  // namespace

float FontMeasure::Width(const std::string& s, int px, bool bold) const {
    Font* f = FaceFor(_family, px, bold);
    return f ? static_cast<float>(f->MeasureWidth(s)) : 0.0f;
}

float FontMeasure::Ascent(int px, bool bold) const {
    Font* f = FaceFor(_family, px, bold);
    // Without a face, the pixel size stands in for the ascent.
    return f ? static_cast<float>(f->Ascent()) : static_cast<float>(px);
}

float FontMeasure::LineHeight(int px, bool bold) const {
    Font* f = FaceFor(_family, px, bold);
    return f ? static_cast<float>(f->LineHeight()) : static_cast<float>(px);
}

}  // namespace engine
