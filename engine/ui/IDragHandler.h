#pragma once

namespace engine {

class PointerEventData;

// Receives drag events of the event system.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
