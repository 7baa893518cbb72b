/*
 * Walks the sprite renderers under the object, inactive ones included, to write the chosen layer
 * name or log the present one.
 */
#include "framework/Kit/SortingLayerHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void SortingLayerHelper::SetLayer() {
    for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) r->set_sortingLayerName(_sortingLayerName);
}

void SortingLayerHelper::GetLayer() {
    for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) engine::Debug::Log(r->sortingLayerName());
}
