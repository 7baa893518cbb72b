#pragma once

namespace engine {

// A component that places or sizes rectangles (grids, aspect fitters). The
// canvas system runs every enabled one, parents first, before pointers are
// handled and before the canvases draw.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
};

}  // namespace engine
