/*
 * Lays text out in pixels at the scale it is shown at, then draws each piece as a tinted texture,
 * dividing by that scale to get back to canvas units. Measuring and drawing share LayoutPixels and
 * its single cached layout; the measuring calls use scale 1, so mixing them with drawing at
 * another scale rebuilds the layout each time.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Graphics2D.h"
#include "engine/ui/FontMeasure.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

std::string Text::FamilyFor(const std::string& family, bool bold) {
    static const std::string kBold = "-Bold";
    // The length test must come first, since the subtraction would wrap around on a shorter name.
    // "DejaVuSans" becomes "DejaVuSans-Bold", and a name already ending that way is kept.
    bool isBold = family.size() >= kBold.size() && family.compare(family.size() - kBold.size(), kBold.size(), kBold) == 0;
    if (bold && !isBold) return family + kBold;
    return family;
}

// Lays out at the pixel size the text shows at, so glyphs are measured as drawn.
TextLayout Text::LayoutPixels(float scale, bool wrap) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    // The values follow the field order of LayoutKey. A new setting that affects layout must join
    // both, or a stale layout is returned. The colour belongs here because it is stored in the
    // runs; tint and alpha are applied while drawing and need no rebuild.
    LayoutKey key{text,          font,        fontSize, fontStyle, alignment, horizontalOverflow, verticalOverflow,
                  lineSpacing,   scale,       r.width,  r.height,  supportRichText, wrap, color()};
    if (_hasCache && key == _cachedKey) return _cachedLayout;
    TextRun base;
    base.color = color();
    base.bold = fontStyle == FontStyle::Bold;
    // Size 40 at scale 1.5 gives 60 pixels; tiny scales stop at 1, never reaching a zero font
    // size.
    base.size = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    std::vector<TextRun> runs;
    if (supportRichText) {
        runs = RichText::Parse(text, base);
        for (auto& r : runs)
            if (r.size != base.size && r.size > 0) r.size = std::max(1, static_cast<int>(std::lround(r.size * scale)));
    } else {
        runs.push_back(base);
        runs.back().text = text;
    }
    TextLayout::Settings s;
    s.width = r.width * scale;
    s.height = r.height * scale;
    s.alignment = alignment;
    s.wrap = wrap && horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing;
    _cachedLayout = TextLayout::Build(runs, base, s, FontMeasure(font));
    _cachedKey = std::move(key);
    _hasCache = true;
    return _cachedLayout;
}

TextLayout Text::Layout() const { return LayoutPixels(1.0f, true); }

// Measured without wrapping, so the rectangle's present width does not break the lines; the height
// does depend on that width.
float Text::preferredWidth() const { return LayoutPixels(1.0f, false).preferredWidth(); }
float Text::preferredHeight() const { return Layout().preferredHeight(); }

void Text::OnDraw(const Rect& local, float alpha) const {
    if (text.empty()) return;
    float scale = PixelScale();
    TextLayout layout = LayoutPixels(scale, true);
    Color tintColor = tint();
    for (const auto& line : layout.lines()) {
        for (const auto& piece : line.pieces) {
            if (piece.run.text.empty()) continue;
            Font* f = Font::Get(FamilyFor(font, piece.run.bold), piece.run.size);
            if (!f) return;
            auto tex = f->RenderText(piece.run.text);
            if (!tex) continue;
            Color c = piece.run.color * tintColor;
            // Alpha multiplies the run's, the tint's and the inherited value; a fully transparent
            // piece is not drawn.
            c.a *= alpha;
            if (c.a <= 0) continue;
            // The texture spans the face's full height; its top sits one ascent above the baseline.
            float top = piece.baseline + static_cast<float>(f->Ascent());
            // Y points up, so the bottom edge is the top minus the texture height. At scale 2 with
            // baseline 20, ascent 24 and height 30, the top is 44 and the bottom 14 pixels, which
            // is 7 canvas units.
            Rect dst(local.x + piece.x / scale, local.y + (top - static_cast<float>(tex->height())) / scale,
                     static_cast<float>(tex->width()) / scale, static_cast<float>(tex->height()) / scale);
            Graphics2D::DrawTexture(*tex, dst, Rect(0, 0, 1, 1), c);
        }
    }
}

}  // namespace engine
