#pragma once
#include "engine/ui/UIBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class Camera;

// Clips everything under its object to its rectangle, shrunk by the padding
// (left, bottom, right, top; negative values grow it). Clipped parts neither
// draw nor take pointers. Nested masks intersect.
class RectMask2D : public UIBehaviour {
public:
    ENGINE_TYPE_NAME("RectMask2D")
    Role role() const override { return Role::Mask; }

    Vector4 padding{0, 0, 0, 0};

    // The clip rectangle in screen pixels (through the camera of a world-space canvas).
    Rect ClipRect(const Camera* camera = nullptr) const;
    void Awake() override;
};

}  // namespace engine
