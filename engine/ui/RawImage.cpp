#include "engine/ui/RawImage.h"

#include "engine/render/Graphics2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->set_sizeDelta(Vector2(texture->width() * uvRect.width, texture->height() * uvRect.height));
}

void RawImage::OnDraw(const Rect& local, float alpha) const {
    Color color = DrawColor(alpha);
    if (texture)
        Graphics2D::DrawTexture(*texture, local, uvRect, color);
    else
        Graphics2D::DrawRect(local, color);
}

}  // namespace engine
