#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// The game's art made by code: shapes drawn with smooth (anti-aliased) edges,
// gradients, text and colour-emoji glyphs. Sizes are pixels; each sprite is made
// once and cached by its parameters. Pixels per unit default to 100.
// Rounded rectangles carry their radius as 9-slice borders, so they stretch into
// panels and buttons.
class SpriteFactory {
public:
    static std::shared_ptr<Sprite> Rectangle(int width, int height, Color color);
    static std::shared_ptr<Sprite> RectangleOutline(int width, int height, float thickness, Color color);
    static std::shared_ptr<Sprite> RoundedRectangle(int width, int height, float radius, Color color);
    static std::shared_ptr<Sprite> RoundedRectangleOutline(int width, int height, float radius, float thickness,
                                                           Color color);
    static std::shared_ptr<Sprite> Circle(int diameter, Color color);
    static std::shared_ptr<Sprite> Ring(int diameter, float thickness, Color color);
    // A filled polygon through points given in pixels (any order around; self-crossing fills by even-odd).
    static std::shared_ptr<Sprite> Polygon(const std::vector<Vector2>& points, Color color);
    // A regular polygon with its first corner straight up (after rotation degrees, counter-clockwise).
    static std::shared_ptr<Sprite> RegularPolygon(int sides, int diameter, Color color, float rotationDegrees = 0.0f);
    // A band of a circle from startDegrees (0 = right, counter-clockwise) over sweepDegrees.
    static std::shared_ptr<Sprite> Arc(int diameter, float thickness, float startDegrees, float sweepDegrees,
                                       Color color);
    static std::shared_ptr<Sprite> VerticalGradient(int width, int height, Color bottom, Color top);
    static std::shared_ptr<Sprite> HorizontalGradient(int width, int height, Color left, Color right);
    // One line of text in DejaVu Sans (bold when asked) at a pixel size, in a colour.
    static std::shared_ptr<Sprite> Text(const std::string& utf8, int pixelSize, Color color, bool bold = false);
    // A colour-emoji glyph (Noto Color Emoji) scaled to the given height in pixels;
    // a grey disc stands in (with a warning) when the glyph or the font is missing.
    static std::shared_ptr<Sprite> Emoji(const std::string& utf8, int pixelSize = 128);

    // Bitmaps behind the sprites (also useful to build textures by hand).
    static std::shared_ptr<Texture2D> EmojiTexture(const std::string& utf8, int pixelSize);
    static size_t cacheSize();
    static void ClearCache();
};

}  // namespace engine
