#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"

namespace Varnel {

// Runs its wired call-backs on every press of the primary pointer.
class DetectTouchScreen : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.DetectTouchScreen")
    engine::WiredEvent<> onTouch;

protected:
    void Update() override;
};

}  // namespace Varnel
