/*
 * Polls the primary button every frame and raises onTouch when it goes down.
 */
#include "hub/SceneKits/DetectTouchScreen.h"

#include "engine/input/Input.h"

namespace Varnel {

void DetectTouchScreen::Update() {
    if (engine::Input::GetMouseButtonDown(0)) onTouch.Invoke();
}

}  // namespace Varnel
