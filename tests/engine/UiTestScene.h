#pragma once
// Small builders for UI tests: a screen canvas with a ray caster, and rectangles in it.
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline engine::Canvas* MakeCanvas(const char* name = "Canvas", int order = 0) {
    auto* go = engine::GameObject::Create(name);
    go->ReplaceTransform<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>([order](engine::Canvas& c) { c.sortingOrder = order; });
    go->AddComponent<engine::CanvasScaler>();
    go->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// A rectangle anchored at its parent's centre: centre offset and size in canvas units.
inline engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, engine::Vector2 pos,
                                       engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->ReplaceTransform<engine::RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return rt;
}

// Screen point of a canvas point measured from the screen centre (the test canvases are 1080 x 1920).
inline engine::Vector2 Screen(float x, float y) { return {540.0f + x, 960.0f + y}; }

}  // namespace uitest
