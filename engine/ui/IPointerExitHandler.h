#pragma once

namespace engine {

class PointerEventData;

// Receives pointer exit events of the event system.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
