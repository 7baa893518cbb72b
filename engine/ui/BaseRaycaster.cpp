/*
 * Registers a ray caster with the event system while it is enabled; disabling tolerates that
 * system being absent.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void BaseRaycaster::OnEnable() { Engine::Current().GetSystem<EventSystem>().AddRaycaster(this); }

void BaseRaycaster::OnDisable() {
    if (auto* es = Engine::Current().FindSystem<EventSystem>()) es->RemoveRaycaster(this);
}

}  // namespace engine
