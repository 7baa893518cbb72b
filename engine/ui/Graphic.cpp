#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->ReplaceTransform<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Color Graphic::DrawColor(float alpha) const {
    Color c = _color * _tint;
    c.a *= alpha;
    return c;
}

float Graphic::PixelScale() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    float s = std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1]);
    return s > 1e-6f ? s : 1.0f;
}

void Graphic::Draw(float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (DrawColor(alpha).a <= 0) return;
    // The 2D part of the local-to-screen matrix (overlay canvases map world to screen pixels).
    Matrix4x4 m = rt->localToWorldMatrix();
    glm::mat3 m2(Vector3(m[0][0], m[0][1], 0), Vector3(m[1][0], m[1][1], 0), Vector3(m[3][0], m[3][1], 1));
    Graphics2D::PushMatrix(m2);
    OnDraw(rt->rect(), alpha);
    Graphics2D::PopMatrix();
}

void Graphic::OnDraw(const Rect& local, float alpha) const { Graphics2D::DrawRect(local, DrawColor(alpha)); }

}  // namespace engine
