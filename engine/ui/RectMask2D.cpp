#include "engine/ui/RectMask2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->ReplaceTransform<RectTransform>();
}

Rect RectMask2D::ClipRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return {};
    // Padding is in the mask's own units; carry it to the screen by the object's scale.
    Vector3 s = rt->lossyScale();
    Rect w = rt->WorldRect();
    float x0 = w.xMin() + padding.x * std::abs(s.x), y0 = w.yMin() + padding.y * std::abs(s.y);
    float x1 = w.xMax() - padding.z * std::abs(s.x), y1 = w.yMax() - padding.w * std::abs(s.y);
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine
