/*
 * Tests each touch by finger id and stops at the first one over UI; no touches gives false.
 */
#include "hub/VarnelLib/Helper.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Varnel {

bool Helper::CheckTouchUI() {
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::EventSystem::IsPointerOverGameObject(engine::Input::GetTouch(i).fingerId)) return true;
    return false;
}

}  // namespace Varnel
