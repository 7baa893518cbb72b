#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Canvas;
class RectTransform;
class UIPainter;
class Texture2D;

// Base of everything a canvas draws. colour is the authored colour; the tint is
// what widgets' colour transitions multiply on top of it. A raycast target takes
// pointers inside its rectangle.
class Graphic : public Behaviour {
public:
    Color color() const { return _color; }
    void set_color(Color c) { _color = c; }
    bool raycastTarget = true;

    // Multiplied with the colour at draw time (pressed and disabled tints).
    Color tint() const { return _tint; }
    void set_tint(Color c) { _tint = c; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above, or none.
    Canvas* canvas() const;

    // Whether a screen point (already inside the rectangle) hits this graphic.
    virtual bool Raycast(Vector2 /*screenPoint*/) const { return true; }
    // Puts the graphic's geometry on the painter; alpha is the canvas groups' combined alpha.
    virtual void Draw(UIPainter& painter, float alpha) const;

    void Awake() override;

protected:
    // The colour to draw with: colour x tint, alpha scaled by the groups.
    Color DrawColor(float alpha) const;
    // Maps a point of the local rectangle (0..1 on both axes) to the screen.
    Vector2 ToScreen(const Matrix4x4& m, Vector2 local) const;
    // A quad given by the local rectangle and texture coordinates.
    static void AddQuad(std::vector<UIVertex>& v, std::vector<int>& idx, const Matrix4x4& m, Rect local, Rect uv,
                        Color c);

private:
    Color _color = Color::white();
    Color _tint = Color::white();
};

}  // namespace engine
