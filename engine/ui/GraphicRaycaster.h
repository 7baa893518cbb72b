#pragma once
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

// The UI ray caster: put on a root canvas, it hits the raycast-target graphics
// drawn by that canvas (nested canvases included) under the pointer, topmost
// first; a world-space canvas is hit through its camera. Masks clip hits; canvas groups that do not block ray casts, or that
// hide their sub-tree at alpha 0, let the pointer through.
class GraphicRaycaster : public BaseRaycaster {
public:
    ENGINE_TYPE_NAME("GraphicRaycaster")

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    // Overlay canvases lie above the world; world-space canvases are part of it.
    int priority() const override;
    Camera* eventCamera() const override;
    Canvas* canvas() const;
};

}  // namespace engine
