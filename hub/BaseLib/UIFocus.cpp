/*
 * Casts the pointer position through the event system and looks at every hit, not just the first,
 * so a UI element lying behind an object on another layer still counts. Hits whose object is gone
 * are skipped.
 */
#include "hub/BaseLib/UIFocus.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace MyLib {

bool UIFocus::CheckFocus() {
    engine::PointerEventData data;
    engine::Vector3 mouse = engine::Input::mousePosition();
    data.position = engine::Vector2(mouse.x, mouse.y);
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current().RaycastAll(data, hits);
    int uiLayer = engine::LayerMask::NameToLayer("UI");
    for (auto& hit : hits)
        if (auto* go = hit.gameObject.get(); go && go->layer() == uiLayer) return true;
    return false;
}

}  // namespace MyLib
