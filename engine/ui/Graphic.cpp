#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"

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

Vector2 Graphic::ToScreen(const Matrix4x4& m, Vector2 local) const {
    Vector4 p = m * Vector4(local, 0.0f, 1.0f);
    return {p.x, p.y};
}

void Graphic::AddQuad(std::vector<UIVertex>& v, std::vector<int>& idx, const Matrix4x4& m, Rect local, Rect uv,
                      Color c) {
    int base = static_cast<int>(v.size());
    auto put = [&](float x, float y, float u, float w) {
        Vector4 p = m * Vector4(x, y, 0.0f, 1.0f);
        v.push_back(UIVertex{{p.x, p.y}, c, {u, w}});
    };
    put(local.xMin(), local.yMin(), uv.xMin(), uv.yMin());
    put(local.xMin(), local.yMax(), uv.xMin(), uv.yMax());
    put(local.xMax(), local.yMax(), uv.xMax(), uv.yMax());
    put(local.xMax(), local.yMin(), uv.xMax(), uv.yMin());
    for (int i : {0, 1, 2, 2, 3, 0}) idx.push_back(base + i);
}

void Graphic::Draw(UIPainter& painter, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    std::vector<UIVertex> v;
    std::vector<int> idx;
    AddQuad(v, idx, rt->localToWorldMatrix(), rt->rect(), Rect(0, 0, 1, 1), c);
    painter.DrawTriangles(nullptr, v, idx);
}

}  // namespace engine
