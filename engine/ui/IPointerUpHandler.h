#pragma once

namespace engine {

class PointerEventData;

// Receives pointer up events of the event system.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
