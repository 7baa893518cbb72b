/*
 * Turns an image's settings into one drawing call. OnDraw takes its tint from DrawColor, narrows
 * the rectangle through DrawnRect and picks the stretched, tiled, nine-sliced or filled path.
 * SpriteUnitsPerPixel feeds both SetNativeSize and the sliced border scale, so both follow the
 * same ratio.
 */
#include "engine/ui/Image.h"

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureTiling.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::set_fillAmount(float v) { _fillAmount = Mathf::Clamp01(v); }

// Canvas units per sprite pixel: the canvas's reference pixels per unit over the sprite's.
float Image::SpriteUnitsPerPixel() const {
    // A missing canvas, a missing sprite or a non-positive density falls back to 100. With 100 on
    // the canvas and 200 on the sprite the result is 0.5, so 64 pixels take 32 units.
    float ref = 100.0f;
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit;
    float ppu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    return ref / ppu;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    Vector2 size = sprite->rect.size() * SpriteUnitsPerPixel();
    // With both anchors on one point the size is sizeDelta alone; stretched anchors would add a
    // share of the parent's size.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->set_sizeDelta(size);
}

Rect Image::DrawnRect(const Rect& r) const {
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->rect.height <= 0 || r.height <= 0) return r;
    float spriteRatio = sprite->rect.width / sprite->rect.height;
    float rectRatio = r.width / r.height;
    Rect out = r;
    Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2(0.5f);
    // The pivot shares out the space left over: a 2:1 sprite in a 100x100 rectangle with pivot y
    // 0.5 becomes 50 high and moves up by 25.
    if (spriteRatio > rectRatio) {
        out.height = r.width / spriteRatio;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteRatio;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

void Image::OnDraw(const Rect& local, float alpha) const {
    Color color = DrawColor(alpha);
    static const Sprite kPlain;  // no texture: plain colour
    const Sprite& s = sprite ? *sprite : kPlain;
    Rect r = DrawnRect(local);
    switch (type) {
        case Type::Simple:
            if (material && s.texture && material->mainTextureTiles() != Rect(0, 0, 1, 1))
                TextureTiling::Draw(*s.texture, r, material->mainTextureTiles(), s.UV(), color);
            else
                Graphics2D::DrawSprite(s, r, color);
            break;
        case Type::Sliced:
            // The floor of 0.01 keeps the divisor positive when the multiplier is zero or
            // negative.
            Graphics2D::DrawSliced(s, r, color, SpriteUnitsPerPixel() / std::max(pixelsPerUnitMultiplier, 0.01f),
                                   fillCenter);
            break;
        case Type::Filled: Graphics2D::DrawFilled(s, r, fillMethod, _fillAmount, fillOrigin, fillClockwise, color); break;
    }
}

}  // namespace engine
