#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Sets the scale factor of the canvas on its object, so a layout made for the
// reference resolution fits any screen. With ScaleWithScreenSize the factor
// blends the width and height ratios (in log space) by matchWidthOrHeight:
// 0 matches the width, 1 the height.
class CanvasScaler : public Behaviour {
public:
    ENGINE_TYPE_NAME("CanvasScaler")
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine
