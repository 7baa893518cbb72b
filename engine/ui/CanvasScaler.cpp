/*
 * Turns a screen size into a canvas scale factor, falling back to 1 for sizes whose logarithm
 * would not be finite.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // With ratios 2 and 1 and an even match, the logs 1 and 0 blend to 0.5, giving about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine
