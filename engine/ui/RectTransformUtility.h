#pragma once
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and rectangles. The camera is the one the
// rectangle's canvas is seen through (PointerEventData::pressEventCamera); none
// for overlay canvases.
class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

}  // namespace engine
