/*
 * Computes a mask's clip area by insetting its local rectangle, mapping the corners to the screen
 * and taking their bounds.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreenMapping.h"

namespace engine {

void RectMask2D::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->ReplaceTransform<RectTransform>();
}

Rect RectMask2D::ClipRect(const Camera* camera) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return {};
    Rect r = rt->rect();
    float x0 = r.xMin() + padding.x, y0 = r.yMin() + padding.y;
    // Stops large padding from turning the rectangle inside out: 60 on both sides of a 100-wide
    // one leaves zero width.
    float x1 = std::max(x0, r.xMax() - padding.z), y1 = std::max(y0, r.yMax() - padding.w);
    glm::mat3 m = UIScreenMapping::LocalToScreen(rt, camera);
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    // A rotated rectangle can have its extremes at any corner, so all four are mapped; the result
    // is their upright bounding box.
    for (Vector2 c : {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0)}) {
        Vector3 p = m * Vector3(c, 1.0f);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return Rect::MinMax(minX, minY, maxX, maxY);
}

}  // namespace engine
