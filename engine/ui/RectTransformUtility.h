#pragma once
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Conversions between screen points and rectangles of overlay canvases.
class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
};

}  // namespace engine
