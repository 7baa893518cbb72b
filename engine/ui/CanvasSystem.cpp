/*
 * Twice a frame, before the updates and after the late updates, UpdateLayout sizes the overlay
 * canvases and then runs the layout controllers. CollectDrawItems flattens the canvases into one
 * ordered list by walking each sort root's sub-tree, carrying down groups, clip and camera. Draw
 * rebuilds that list when the render system invokes the registered overlay pass. Canvases and
 * controller owners are held through Refs, which are tested before use because their objects can
 * go away.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

int Nesting(const GameObject* go) {
    int n = 0;
    for (const GameObject* g = go->parent(); g; g = g->parent()) ++n;
    return n;
}

// The UI components of one object, sorted by role in one pass.
struct Parts {
    bool disabledCanvas = false;
    bool overridingCanvas = false;
    std::vector<CanvasGroup*> groups;
    std::vector<RectMask2D*> masks;
    std::vector<Graphic*> graphics;
};

void Scan(const GameObject* go, Parts& p) {
    // Callers reuse one Parts for many objects, so leftovers from the previous object must be
    // cleared first.
    p.disabledCanvas = p.overridingCanvas = false;
    p.groups.clear();
    p.masks.clear();
    p.graphics.clear();
    for (auto& c : go->components()) {
        auto* u = dynamic_cast<UIBehaviour*>(c.get());
        if (!u || !u->IsAlive()) continue;
        // The static casts below rely on each class reporting the role that matches its type.
        switch (u->role()) {
            case UIBehaviour::Role::Canvas: {
                auto* canvas = static_cast<Canvas*>(u);
                if (!canvas->enabled()) p.disabledCanvas = true;
                else if (canvas->overrideSorting) p.overridingCanvas = true;
                break;
            }
            // Disabled groups are kept here because CanvasGroup::Fold skips them itself; disabled
            // graphics are dropped later, in Walk.
            case UIBehaviour::Role::CanvasGroup: p.groups.push_back(static_cast<CanvasGroup*>(u)); break;
            case UIBehaviour::Role::Mask:
                if (u->enabled()) p.masks.push_back(static_cast<RectMask2D*>(u));
                break;
            case UIBehaviour::Role::Graphic: p.graphics.push_back(static_cast<Graphic*>(u)); break;
            case UIBehaviour::Role::Other: break;
        }
    }
}

// What an object inherits from those above it. An empty clip means unclipped, which differs from a
// clip of zero size.
struct WalkState {
    CanvasGroup::State group;
    std::optional<Rect> clip;
    const Camera* camera = nullptr;
};

// Adds one object's groups and masks to the inherited state. The camera must be set beforehand,
// since the masks' clip rectangles are computed with it; nested masks can only narrow the clip.
void Fold(const Parts& p, WalkState& s) {
    for (auto* g : p.groups) s.group = g->Fold(s.group);
    for (auto* m : p.masks) {
        Rect r = m->ClipRect(s.camera);
        s.clip = s.clip ? s.clip->Intersect(r) : r;
    }
}

// Emits an object's graphics before its children's, so children draw on top of their parent and
// later siblings on top of earlier ones. The state is taken by value, which keeps one branch's
// groups and masks from leaking into its siblings.
void Walk(const GameObject* go, const Parts& parts, WalkState s, Canvas* root, std::vector<CanvasDrawItem>& out) {
    Fold(parts, s);
    for (auto* g : parts.graphics) {
        if (!g->isActiveAndEnabled()) continue;
        CanvasDrawItem item;
        item.graphic = g;
        item.sortRoot = root;
        item.sortingOrder = root->sortingOrder;
        item.alpha = s.group.alpha;
        item.blocksRaycasts = s.group.blocksRaycasts;
        item.clip = s.clip;
        item.camera = s.camera;
        item.worldSpace = s.camera != nullptr;
        out.push_back(item);
    }
    // Shared by the siblings in turn; each recursive call has its own, so the parts passed down
    // stay intact during the descent.
    Parts childParts;
    for (auto& child : go->children()) {
        if (!child->activeInHierarchy() || child->destroyRequested()) continue;
        Scan(child.get(), childParts);
        // A disabled canvas hides its sub-tree; an overriding one draws as a root of its own.
        if (childParts.disabledCanvas || childParts.overridingCanvas) continue;
        Walk(child.get(), childParts, s, root, out);
    }
}

}  // namespace

CanvasSystem::CanvasSystem() : _screenSize(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) {}

// The overlay callback captures this system, so it has to be unregistered before the system goes
// away.
void CanvasSystem::Shutdown() {
    if (_overlay)
        if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveOverlay(_overlay);
    _overlay = 0;
    _canvases.clear();
    _layouts.clear();
}

void CanvasSystem::AddCanvas(Canvas* c) {
    for (auto& r : _canvases)
        if (r.get() == c) return;
    _canvases.emplace_back(c);
}

void CanvasSystem::RemoveCanvas(Canvas* c) {
    // Also sweeps out entries whose canvas no longer exists.
    std::erase_if(_canvases, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> CanvasSystem::canvases() const {
    std::vector<Canvas*> out;
    for (auto& r : _canvases)
        if (r) out.push_back(r.get());
    return out;
}

void CanvasSystem::AddLayoutController(Behaviour* owner, ILayoutController* c) {
    for (auto& l : _layouts)
        if (l.controller == c) return;
    _layouts.push_back({Ref<Behaviour>(owner), c});
}

void CanvasSystem::RemoveLayoutController(ILayoutController* c) {
    std::erase_if(_layouts, [c](const Layout& l) { return !l.owner || l.controller == c; });
}

void CanvasSystem::UpdateLayout() {
    // Retried on each layout pass until a render system exists; zero means not registered yet.
    if (!_overlay)
        if (RenderSystem* rs = RenderSystem::Find()) _overlay = rs->AddOverlay(kOverlayOrder, [this] { Draw(); });
    for (Canvas* c : canvases()) {
        // World-space canvases keep the size their author gave them, and nested ones are laid out
        // within their parent.
        if (!c->isActiveAndEnabled() || c->renderMode != RenderMode::ScreenSpaceOverlay || !c->isRootCanvas()) continue;
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            c->set_scaleFactor(scaler->ComputeScaleFactor(_screenSize));
        float s = c->scaleFactor();
        rt->SetAnchors(Vector2(0), Vector2(0));
        rt->set_pivot(Vector2(0.5f));
        // Size and scale cancel out: on a 1080x1920 screen with factor 2 the canvas is 540x960
        // units, and the local scale of 2 makes it cover the screen again.
        rt->set_sizeDelta(_screenSize / s);
        if (rt->localScale() != Vector3(s, s, 1.0f)) rt->set_localScale(Vector3(s, s, 1.0f));
        if (rt->localRotation() != Quat::Identity()) rt->set_localRotation(Quat::Identity());
        Vector3 centre(_screenSize * 0.5f, 0.0f);
        if (rt->localPosition() != centre) rt->set_localPosition(centre);
    }
    // Dead owners must go first, because the loop below dereferences each remaining one.
    std::erase_if(_layouts, [](const Layout& l) { return !l.owner; });
    // Works on a copy, since a SetLayout that enables or disables a controller changes _layouts
    // during the loop.
    std::vector<Layout> run;
    for (auto& l : _layouts)
        if (l.owner->isActiveAndEnabled()) run.push_back(l);
    // Outer objects run before inner ones, because a child's layout may depend on its parent's
    // size. Equal depths keep their registration order.
    std::stable_sort(run.begin(), run.end(), [](const Layout& a, const Layout& b) {
        return Nesting(a.owner->gameObject()) < Nesting(b.owner->gameObject());
    });
    // Checked again because an earlier controller may have disabled or destroyed this owner.
    for (auto& l : run)
        if (l.owner && l.owner->isActiveAndEnabled()) l.controller->SetLayout();
}

std::vector<CanvasDrawItem> CanvasSystem::CollectDrawItems() {
    struct Root {
        Canvas* canvas;
        const Camera* camera;
        int nesting;
        size_t index;
    };
    std::vector<Root> roots;
    auto all = canvases();
    for (size_t i = 0; i < all.size(); ++i) {
        Canvas* c = all[i];
        if (!c->isActiveAndEnabled() || !c->IsSortRoot()) continue;
        const Camera* cam = nullptr;
        if (c->rootCanvas()->renderMode == RenderMode::WorldSpace) {
            cam = c->eventCamera();
            if (!cam) continue;  // nothing sees it
        }
        roots.push_back({c, cam, Nesting(c->gameObject()), i});
    }
    // World-space roots come first so overlays cover them. Ties in sort order go to the shallower
    // canvas, then to the earlier registered, which makes the order fully determined.
    std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if ((a.camera != nullptr) != (b.camera != nullptr)) return a.camera != nullptr;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        if (a.nesting != b.nesting) return a.nesting < b.nesting;
        return a.index < b.index;
    });

    std::vector<CanvasDrawItem> out;
    for (auto& r : roots) {
        const GameObject* go = r.canvas->gameObject();
        // Groups and masks above a nested canvas still apply to it; a disabled
        // canvas above hides it.
        std::vector<const GameObject*> chain;
        // Walk begins at the sort root, so the state from its ancestors is folded in here,
        // outermost first.
        for (const GameObject* g = go->parent(); g; g = g->parent()) chain.push_back(g);
        WalkState s;
        s.camera = r.camera;
        bool hidden = false;
        Parts parts;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            Scan(*it, parts);
            if (parts.disabledCanvas) hidden = true;
            Fold(parts, s);
        }
        if (hidden) continue;
        // The root's own override flag is not tested, as it would exclude the canvas from its own
        // walk.
        Scan(go, parts);
        Walk(go, parts, s, r.canvas, out);
    }
    // Numbered after all roots are gathered, so depths compare across canvases.
    for (size_t i = 0; i < out.size(); ++i) out[i].depth = static_cast<int>(i);
    return out;
}

void CanvasSystem::Draw() {
    auto items = CollectDrawItems();
    for (auto& item : items) {
        // Fully transparent items stay in the collected list and are skipped just for drawing.
        if (item.alpha <= 0) continue;
        if (item.clip) {
            if (item.clip->width <= 0 || item.clip->height <= 0) continue;
            Graphics2D::PushClip(*item.clip);
        }
        item.graphic->Draw(item.alpha, item.camera);
        // Matches the push above; the empty-clip case continues before pushing, so the clip stack
        // stays balanced.
        if (item.clip) Graphics2D::PopClip();
    }
}

}  // namespace engine
