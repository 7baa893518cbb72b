/*
 * Registers canvases with the canvas system and answers questions about nesting by walking up the
 * object hierarchy at each call, so nothing has to be refreshed when objects are moved or
 * disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Nearest active, enabled canvas strictly above this object; disabled ones are skipped, and null
// means there is none.
Canvas* ParentCanvas(const Canvas* c) {
    GameObject* p = c->gameObject()->parent();
    for (; p; p = p->parent())
        for (auto* other : p->GetComponents<Canvas>())
            if (other->isActiveAndEnabled()) return other;
    return nullptr;
}
}  // namespace

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->ReplaceTransform<RectTransform>();
}

void Canvas::OnEnable() { Engine::Current().GetSystem<CanvasSystem>().AddCanvas(this); }
void Canvas::OnDisable() {
    if (auto* s = Engine::Current().FindSystem<CanvasSystem>()) s->RemoveCanvas(this);
}

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

// The loop cannot reach null, since a canvas without a parent canvas is itself a sort root. A
// nested canvas with order 5 and no override under a root with order 2 yields 2.
int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->IsSortRoot()) c = ParentCanvas(c);
    return c->sortingOrder;
}

Camera* Canvas::eventCamera() const {
    // Mode and camera come from the outermost canvas; a nested canvas's own settings are ignored.
    const Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::WorldSpace) return nullptr;
    return root->worldCamera ? root->worldCamera.get() : Camera::main();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine
