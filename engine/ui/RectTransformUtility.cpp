#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 p, Vector2& out) {
    if (!rect) return false;
    Vector3 l = rect->InverseTransformPoint(Vector3(p, 0.0f));
    out = Vector2(l.x, l.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 p) {
    Vector2 l;
    return ScreenPointToLocalPointInRectangle(rect, p, l) && rect->rect().Contains(l);
}

}  // namespace engine
