#pragma once
#include <glm/mat3x3.hpp>
#include <memory>

#include "engine/ui/UIBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

// Base of everything a canvas draws. colour is the authored colour; the tint is
// what widgets' transitions multiply on top of it (pressed, disabled, check
// marks). A raycast target takes pointers inside its rectangle. The plain
// graphic draws its rectangle in its colour.
class Graphic : public UIBehaviour {
public:
    ENGINE_TYPE_NAME("Graphic")
    Role role() const override { return Role::Graphic; }

    Color color() const { return _color; }
    void set_color(Color c) { _color = c; }
    bool raycastTarget = true;
    // Optional drawing settings: images and raw images repeat their texture by
    // its main-texture scale and offset (a scrolling background).
    std::shared_ptr<Material> material;

    Color tint() const { return _tint; }
    void set_tint(Color c) { _tint = c; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above, or none.
    Canvas* canvas() const;

    // Whether a screen point (already inside the rectangle) hits this graphic.
    virtual bool Raycast(Vector2 /*screenPoint*/) const { return true; }
    // Draws in the render phase; alpha is the canvas groups' combined alpha; the
    // camera maps a world-space canvas (none for overlays).
    void Draw(float alpha, const Camera* camera = nullptr) const;

    void Awake() override;

protected:
    // Draws the graphic in its local space (the rectangle relative to the pivot),
    // mapped to the screen by the current drawing matrix; alpha is the groups'.
    virtual void OnDraw(const Rect& local, float alpha) const;
    // The colour to draw with: colour x tint, alpha scaled by the groups.
    Color DrawColor(float alpha) const;
    // Screen pixels per local unit (vertical), for sizing text and borders.
    float PixelScale() const;

private:
    Color _color = Color::white();
    Color _tint = Color::white();
};

}  // namespace engine
