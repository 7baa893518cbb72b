#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Varnel {

// Scene-wired capture: the band capture of the scene's GameController at a point.
class CaptureInvoker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.CaptureInvoker")
    static constexpr float kHideUIDelay = 0.15f;  // game time

    float delay = 0.0f;
    engine::Ref<engine::Transform> capturePoint;

    void Capture();
    // Hides the gameplay panel first, so the buttons are not in the picture.
    void HideUIAndCapture();

private:
    engine::Routine IE_HideUIAndCapture();
};

}  // namespace Varnel
