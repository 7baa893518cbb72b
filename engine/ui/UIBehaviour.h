#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Base of the UI components the canvases look for while walking a hierarchy;
// the role lets them sort a component with one cast instead of one per kind.
class UIBehaviour : public Behaviour {
public:
    enum class Role { Canvas, CanvasGroup, Mask, Graphic, Other };
    virtual Role role() const { return Role::Other; }
};

}  // namespace engine
