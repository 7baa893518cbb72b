/*
 * Joins the canvas system's layout controllers while enabled and applies the ratio once
 * immediately, so the rectangle is right before the next layout pass.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::OnEnable() {
    Engine::Current().GetSystem<CanvasSystem>().AddLayoutController(this, this);
    SetLayout();
}

void AspectRatioFitter::OnDisable() {
    if (auto* s = Engine::Current().FindSystem<CanvasSystem>()) s->RemoveLayoutController(this);
}

void AspectRatioFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // A ratio of zero or less is rejected here because the cases below divide by it.
    if (!rt || aspectRatio <= 0) return;
    using Axis = RectTransform::Axis;
    switch (aspectMode) {
        case AspectMode::None: break;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(Axis::Vertical, rt->rect().width / aspectRatio);
            break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(Axis::Horizontal, rt->rect().height * aspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            Vector2 parent = rt->ParentRect().size();
            if (parent.x <= 0 || parent.y <= 0) return;
            bool fit = aspectMode == AspectMode::FitInParent;
            Vector2 size(parent.x, parent.x / aspectRatio);
            // Starts from the full parent width and switches to the full height if that overflows
            // when fitting, or falls short when enveloping. In a 200x100 parent at ratio 1, the
            // first size is 200x200: fitting changes it to 100x100, enveloping keeps it.
            if ((size.y > parent.y) == fit) size = Vector2(parent.y * aspectRatio, parent.y);
            rt->SetAnchors(Vector2(0), Vector2(1));
            rt->set_anchoredPosition(Vector2(0));
            // The anchors now span the parent, so the size is stored as a difference from it.
            rt->set_sizeDelta(size - parent);
            break;
        }
    }
}

}  // namespace engine
