#pragma once

namespace engine {

class PointerEventData;

// Receives pointer click events of the event system.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
