#pragma once

namespace engine {

class PointerEventData;

// Receives drop events of the event system.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
