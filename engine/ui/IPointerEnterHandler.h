#pragma once

namespace engine {

class PointerEventData;

// Receives pointer enter events of the event system.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
