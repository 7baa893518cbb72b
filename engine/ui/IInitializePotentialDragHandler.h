#pragma once

namespace engine {

class PointerEventData;

// Receives initialize potential drag events of the event system.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
