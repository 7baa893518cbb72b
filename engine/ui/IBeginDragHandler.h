#pragma once

namespace engine {

class PointerEventData;

// Receives begin drag events of the event system.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
