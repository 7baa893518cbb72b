/*
 * Composes the picture pixel by pixel from three generated textures: gradient, glyph and rounded
 * mask.
 */
#include "hub/Catalogue/ThumbnailArt.h"

#include <algorithm>

#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture2D.h"

std::shared_ptr<engine::Sprite> ThumbnailArt::Picture(const MiniGameSO& game) {
    static const char* const kPairs[][2] = {{"#FF4D6D", "#8338EC"}, {"#3A86FF", "#06D6A0"}, {"#FFB703", "#FF4D6D"},
                                            {"#8338EC", "#3A86FF"}, {"#06D6A0", "#00A896"}, {"#F72585", "#FFB703"}};
    // A negative index counts as 0 and larger ones wrap around, so index 7 takes the second pair.
    const auto& pair = kPairs[static_cast<size_t>(std::max(0, game.index)) % 6];
    constexpr int W = 440, H = 400;
    // The gradient in a rounded mask, the glyph centred on it.
    auto gradient = engine::SpriteFactory::VerticalGradient(W, H, engine::Color::FromHex(pair[1]),
                                                           engine::Color::FromHex(pair[0]));
    auto mask = engine::SpriteFactory::RoundedRectangle(W, H, 32, engine::Color::white());
    auto out = engine::Texture2D::Create(W, H);
    auto* g = gradient->texture.get();
    auto* m = mask->texture.get();
    auto glyph = engine::SpriteFactory::EmojiTexture(game.thumbnail.empty() ? "\xF0\x9F\x8E\xAE" : game.thumbnail, 220);
    int gx = (W - glyph->width()) / 2, gy = (H - glyph->height()) / 2;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            engine::Color c = g->GetPixel(x, y);
            engine::Color e = glyph->GetPixel(x - gx, y - gy);
            // Blends the glyph over the gradient by the glyph's alpha: red 0.2 under red 1.0 at
            // alpha 0.5 gives 0.6.
            c = engine::Color(c.r + (e.r - c.r) * e.a, c.g + (e.g - c.g) * e.a, c.b + (e.b - c.b) * e.a, 1.0f);
            // The mask's alpha is set after the blend, so the glyph cannot show outside the
            // rounded corners.
            c.a = m->GetPixel(x, y).a;
            out->SetPixel(x, y, c);
        }
    out->Apply();
    return engine::Sprite::Create(out);
}
