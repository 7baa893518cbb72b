#pragma once
#include <vector>

#include "engine/anim/GradientAlphaKey.h"
#include "engine/anim/GradientColorKey.h"
#include "engine/core/Color.h"

namespace engine {

enum class GradientMode { Blend = 0, Fixed = 1 };

// Colour over 0..1 from colour keys (rgb) and alpha keys, read separately.
// Blend interpolates between the neighbouring keys; Fixed takes the first key at or
// after the time. A new gradient is opaque white.
class Gradient {
public:
    Gradient();
    Color Evaluate(float time) const;
    // Sorts the keys by time; empty lists fall back to white and opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colors; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphas; }

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> _colors;
    std::vector<GradientAlphaKey> _alphas;
};

}  // namespace engine
