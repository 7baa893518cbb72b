#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// Draws a texture (a capture, a camera picture, a render texture) stretched over
// its rectangle; uvRect picks the part of the texture shown (0..1; beyond it
// the texture repeats).
class RawImage : public Graphic {
public:
    ENGINE_TYPE_NAME("RawImage")

    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rectangle to the texture's pixels.
    void SetNativeSize();

protected:
    void OnDraw(const Rect& local, float alpha) const override;
};

}  // namespace engine
