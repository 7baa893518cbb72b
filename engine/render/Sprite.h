#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture with a pivot, a scale (pixels per world unit) and
// 9-slice borders.
class Sprite {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;                      // pixels in the texture, origin bottom-left
    Vector2 pivot{0.5f, 0.5f};      // 0..1 within rect
    float pixelsPerUnit = 100.0f;
    Vector4 border{0, 0, 0, 0};     // left, bottom, right, top in pixels (9-slice)

    // The whole texture as a sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {0, 0, 0, 0});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, Vector4 border = {0, 0, 0, 0});

    // Size in world units.
    Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Texture coordinates (0..1) of rect.
    Rect UV() const;
};

}  // namespace engine
