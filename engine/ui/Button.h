#pragma once
#include "engine/events/WiredEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: onClick runs when a press is released over it, unless it is
// not interactable or the press turned into a drag of something else.
class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_TYPE_NAME("Button")

    WiredEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks from code, under the same conditions as a pointer.
    void Press();
};

}  // namespace engine
