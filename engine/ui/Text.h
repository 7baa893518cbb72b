#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A label: TrueType text in its rectangle with alignment, wrapping or overflow,
// line spacing and the rich-text tags <color=#hex>, <b> and <size=N>. The size
// never adapts to the rectangle; the caller upper-cases where the design asks.
class Text : public Graphic {
public:
    ENGINE_TYPE_NAME("Text")
    enum class FontStyle { Normal, Bold };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    std::string font = "DejaVuSans";  // family; bold uses its "-Bold" face
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    // The laid-out text in canvas units (pieces relative to the rectangle's bottom left).
    TextLayout Layout() const;
    float preferredWidth() const;
    float preferredHeight() const;
    // The family used for a weight.
    static std::string FamilyFor(const std::string& family, bool bold);

protected:
    void OnDraw(const Rect& local, float alpha) const override;

private:
    // Everything the layout depends on; the last layout is kept while it holds.
    struct LayoutKey {
        std::string text, font;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        float lineSpacing = 1, scale = 1, width = 0, height = 0;
        bool richText = true, wrap = true;
        Color color;
        bool operator==(const LayoutKey&) const = default;
    };
    TextLayout LayoutPixels(float scale, bool wrap) const;

    mutable LayoutKey _cachedKey;
    mutable TextLayout _cachedLayout;
    mutable bool _hasCache = false;
};

}  // namespace engine
