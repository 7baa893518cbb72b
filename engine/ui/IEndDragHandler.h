#pragma once

namespace engine {

class PointerEventData;

// Receives end drag events of the event system.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
