#pragma once
// Small builders for the panel tests: a screen canvas and panels with a group under it.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace paneltest {

inline engine::GameObject* MakeCanvas(const char* name = "Canvas") {
    auto* go = engine::GameObject::Create(name);
    go->ReplaceTransform<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    return go;
}

// A panel object with a canvas group (visible when authored so) and one nested canvas.
template <class P, class Init>
P* MakePanel(engine::GameObject* parent, const char* name, bool visible, Init init) {
    auto* go = engine::GameObject::Create(name, parent);
    go->ReplaceTransform<engine::RectTransform>();
    go->AddComponent<engine::CanvasGroup>([visible](engine::CanvasGroup& g) {
        g.interactable = visible;
        g.set_alpha(visible ? 1.0f : 0.0f);
    });
    auto* inner = engine::GameObject::Create("Inner", go);
    inner->ReplaceTransform<engine::RectTransform>();
    inner->AddComponent<engine::Canvas>();
    return go->AddComponent<P>(init);
}
template <class P>
P* MakePanel(engine::GameObject* parent, const char* name, bool visible = false) {
    return MakePanel<P>(parent, name, visible, [](P&) {});
}

inline engine::RectTransform* MakeRect(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    return go->ReplaceTransform<engine::RectTransform>();
}

}  // namespace paneltest
