/*
 * Maps a graphic's rectangle to the screen and fills it with its tinted colour. Draw sets the
 * matrix around OnDraw, so an override works in local units and must leave the matrix stack as it
 * found it.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreenMapping.h"

namespace engine {

void Graphic::Awake() {
    // Draw gives up without a RectTransform, so a plain transform is swapped here.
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
    Canvas* c = canvas();
    glm::mat3 m = UIScreenMapping::LocalToScreen(transform(), c ? c->eventCamera() : nullptr);
    // Length of the local y axis on screen: a column of (3, 4) gives 5 pixels per unit. A
    // collapsed axis yields 1 instead of 0.
    float s = std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1]);
    return s > 1e-6f ? s : 1.0f;
}

void Graphic::Draw(float alpha, const Camera* camera) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (DrawColor(alpha).a <= 0) return;
    Graphics2D::PushMatrix(UIScreenMapping::LocalToScreen(rt, camera));
    OnDraw(rt->rect(), alpha);
    Graphics2D::PopMatrix();
}

void Graphic::OnDraw(const Rect& local, float alpha) const { Graphics2D::DrawRect(local, DrawColor(alpha)); }

}  // namespace engine
