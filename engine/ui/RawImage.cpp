/*
 * Draws a texture, or a plain tinted rectangle without one, taking the tiling path when the final
 * UV rectangle repeats.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Graphics2D.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureTiling.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // Joins the anchors first, so that sizeDelta alone gives the size.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->set_sizeDelta(Vector2(texture->width() * uvRect.width, texture->height() * uvRect.height));
}

void RawImage::OnDraw(const Rect& local, float alpha) const {
    Color color = DrawColor(alpha);
    Rect uv = uvRect;
    if (material) {
        // The material's tiling applies on top of the picked part.
        Rect t = material->mainTextureTiles();
        // Nests t inside uv: (0.5, 0, 0.5, 1) with tiling (0, 0, 2, 1) becomes (0.5, 0, 1, 1),
        // running past the right edge.
        uv = Rect(uv.x + t.x * uv.width, uv.y + t.y * uv.height, uv.width * t.width, uv.height * t.height);
    }
    if (texture && TextureTiling::Repeats(uv))
        TextureTiling::Draw(*texture, local, uv, Rect(0, 0, 1, 1), color);
    else if (texture)
        Graphics2D::DrawTexture(*texture, local, uv, color);
    else
        Graphics2D::DrawRect(local, color);
}

}  // namespace engine
