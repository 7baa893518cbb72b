#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

// Finds what a pointer is over, for the event system. Every enabled ray caster
// is asked on each pointer update; their hits are merged and ordered (see
// EventSystem::RaycastAll). The UI has GraphicRaycaster; a ray caster for 2D or
// 3D colliders derives from this class the same way, fills distance and
// worldPosition, and its objects then receive the same pointer events.
class BaseRaycaster : public Behaviour {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Hits of ray casters with a higher priority come first: screen-overlay UI
    // (1) is above anything in the world (0).
    virtual int priority() const { return 0; }
    // The camera its hits are seen through (none: screen-space overlay).
    virtual Camera* eventCamera() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
