/*
 * Answers where a screen point falls in a rectangle by converting it to local space through
 * UIScreenMapping.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreenMapping.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 p,
                                                              const Camera* camera, Vector2& out) {
    return rect && UIScreenMapping::ScreenToLocal(rect, camera, p, out);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 p, const Camera* camera) {
    Vector2 l;
    // The test runs in local space, so rotation needs no special case; a null rectangle or failed
    // conversion counts as outside.
    return ScreenPointToLocalPointInRectangle(rect, p, camera, l) && rect->rect().Contains(l);
}

}  // namespace engine
