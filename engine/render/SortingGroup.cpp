/*
 * Keeps a group registered with the render system while enabled; its layer value is looked up by
 * name on each call.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {

int SortingGroup::sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(_sortingLayerName); }

void SortingGroup::OnEnable() { Engine::Current().GetSystem<RenderSystem>().Register(this); }

void SortingGroup::OnDisable() {
    // When no render system is found, disabling does nothing.
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
}

}  // namespace engine
