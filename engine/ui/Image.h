#pragma once
#include <memory>

#include "engine/render/Graphics2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// Draws a sprite (or a plain rectangle when it has none) in its rectangle:
// stretched (Simple), nine-sliced by the sprite's borders (Sliced), or partly
// (Filled: horizontal, vertical or radial by fillAmount from fillOrigin).
// preserveAspect keeps the sprite's proportions inside the rectangle.
class Image : public Graphic {
public:
    ENGINE_TYPE_NAME("Image")
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: whether the middle of the sprite is drawn, or only its border.
    bool fillCenter = true;
    // Scales the sliced borders (more: thinner borders).
    float pixelsPerUnitMultiplier = 1.0f;

    float fillAmount() const { return _fillAmount; }
    void set_fillAmount(float v);

    // Sizes the rectangle to the sprite's pixels (in canvas units).
    void SetNativeSize();
    // The rectangle the sprite is drawn in, after preserving its aspect.
    Rect DrawnRect(const Rect& local) const;

protected:
    void OnDraw(const Rect& local, float alpha) const override;

private:
    float SpriteUnitsPerPixel() const;
    float _fillAmount = 1.0f;
};

}  // namespace engine
