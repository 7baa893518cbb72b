/*
 * Ties a renderer to the render system while it is enabled and caches its sorting layer's value.
 * On being disabled it also tells the object's behaviours that it is no longer seen. RunShader
 * hands drawing over to the material's routine.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {

void Renderer::set_sortingLayerName(const std::string& name) {
    _sortingLayerName = name;
    // Forces the next sortingLayerValue call to look up the new name.
    _layerVersion = -1;
}

int Renderer::sortingLayerValue() const {
    if (_layerVersion != SortingLayer::version()) {
        _layerValue = SortingLayer::GetLayerValueFromName(_sortingLayerName);
        _layerVersion = SortingLayer::version();
    }
    return _layerValue;
}

void Renderer::OnEnable() { Engine::Current().GetSystem<RenderSystem>().Register(this); }

void Renderer::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
    _seen = false;
    if (!_visible) return;
    // Cleared before the call-backs, so one that asks isVisible already gets false.
    _visible = false;
    // A renderer switched off is no longer seen; objects being destroyed are not told.
    if (gameObject()->destroyRequested() || Engine::Current().isShuttingDown()) return;
    for (Behaviour* b : gameObject()->GetComponents<Behaviour>())
        if (b->awoken()) b->OnBecameInvisible();
}

bool Renderer::RunShader(const Camera& camera, const Vector2 corners[4], const Sprite* sprite, Color color,
                         std::function<void()> drawDefault) {
    if (!material) return false;
    const ShaderRoutine* r = material->routine();
    if (!r) return false;
    // The corners may be rotated, so the box takes the extremes of all four: (0,0), (2,1), (1,3),
    // (-1,2) give x -1..2 and y 0..3.
    float x0 = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    float x1 = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    float y0 = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    float y1 = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    ShaderContext ctx{*material, *this, camera, {corners[0], corners[1], corners[2], corners[3]},
                      Rect::MinMax(x0, y0, x1, y1), color, sprite, std::move(drawDefault)};
    (*r)(ctx);
    return true;
}

}  // namespace engine
