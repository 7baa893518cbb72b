/*
 * Moves the content of a scroll rect so that one active child sits at the viewport's centre. Every
 * move goes through GoToPage, which clamps the index, stops the running glide and the scroll
 * velocity, then places the content at once or tweens it; both ways end in Arrive, which records
 * the page and raises the event. Beginning a drag cancels the glide, and ending one picks the next
 * target and calls GoToPage again. Targets are worked out from the live transforms on each call,
 * so layout changes need no notification.
 */
#include "engine/ui/ScrollSnap.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void ScrollSnap::Awake() {
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
}

void ScrollSnap::Start() {
    if (pageCount() > 0) GoToPage(NearestPage(), false);
}

ScrollRect* ScrollSnap::scroll() const { return scrollRect.get(); }

int ScrollSnap::Axis() const {
    ScrollRect* s = scroll();
    // Vertical only when that is the sole enabled direction; with both or neither enabled, pages
    // run horizontally.
    return (s && !s->horizontal && s->vertical) ? 1 : 0;
}

int ScrollSnap::pageCount() const {
    ScrollRect* s = scroll();
    if (!s || !s->content) return 0;
    int n = 0;
    for (auto& ch : s->content->gameObject()->children())
        if (ch->activeSelf()) ++n;
    return n;
}

// Needs a scroll rect with content, so callers check pageCount first. The index counts active
// children only, and one past the end returns the content's present position.
Vector2 ScrollSnap::PagePosition(int page) const {
    ScrollRect* s = scroll();
    RectTransform* content = s->content.get();
    RectTransform* view = s->viewRect();
    Vector2 ap = content->anchoredPosition();
    int i = 0;
    for (auto& ch : content->gameObject()->children()) {
        if (!ch->activeSelf()) continue;
        if (i++ != page) continue;
        auto* rt = dynamic_cast<RectTransform*>(ch->transform());
        Vector3 centreWorld = rt ? rt->TransformPoint(Vector3(rt->rect().center(), 0)) : ch->transform()->position();
        Vector3 c = view->InverseTransformPoint(centreWorld);
        Vector2 shift = view->rect().center() - Vector2(c.x, c.y);
        // From viewport units into the content's parent units.
        Vector3 sv = view->lossyScale();
        Vector3 sp = content->parent() ? content->parent()->lossyScale() : Vector3(1);
        int a = Axis();
        Vector2 target = ap;
        // Example: a shift of 100 viewport units at view scale 2 under a parent of scale 4 moves
        // the content by 50. A zero parent scale takes the raw shift, avoiding the division.
        target[a] += sp[a] != 0 ? shift[a] * sv[a] / sp[a] : shift[a];
        return target;
    }
    return ap;
}

int ScrollSnap::NearestPage() const {
    int n = pageCount();
    if (n == 0) return 0;
    Vector2 ap = scroll()->content->anchoredPosition();
    int a = Axis(), best = 0;
    float bestDist = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        float d = std::fabs(PagePosition(i)[a] - ap[a]);
        // The strict comparison gives a tie to the lower index.
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

void ScrollSnap::StopTween() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

void ScrollSnap::GoToPage(int page, bool animate) {
    ScrollRect* s = scroll();
    int n = pageCount();
    if (!s || !s->content || n == 0) return;
    page = Mathf::Clamp(page, 0, n - 1);
    StopTween();
    // Leftover inertia would pull on the same position the tween writes.
    s->StopMovement();
    Vector2 target = PagePosition(page);
    RectTransform* content = s->content.get();
    if (!animate || snapDuration <= 0) {
        content->set_anchoredPosition(target);
        Arrive(page);
        return;
    }
    Ref<RectTransform> ref(content);
    auto t = Tweens::To<Vector2>([ref] { return ref ? ref->anchoredPosition() : Vector2(0); },
                                 [ref](Vector2 v) {
                                     if (ref) ref->set_anchoredPosition(v);
                                 },
                                 target, snapDuration);
    t->SetEase(Ease::OutCubic);
    t->SetUpdate(true);
    t->SetTarget(this);
    t->SetLink(content);
    // The callback holds a bare this, so the tween must not outlive the component; OnDisable and
    // OnDestroy stop it.
    t->OnComplete([this, page] { Arrive(page); });
    _tween = t;
}

// _current changes here and not when a glide starts, so NextPage during a glide still counts from
// the page last reached. It is set before the event, so listeners already read the new page.
void ScrollSnap::Arrive(int page) {
    if (scroll()) scroll()->StopMovement();
    int previous = _current;
    _current = page;
    if (previous != page) onPageCentered.Invoke(page, previous);
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    StopTween();
    _dragStartPage = _current;
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    ScrollRect* s = scroll();
    if (!s || !isActiveAndEnabled()) return;
    int a = Axis();
    float v = s->velocity()[a];
    int target = NearestPage();
    // A fling moves one page on from where the drag began; content moving
    // towards negative coordinates brings the later pages in.
    if (std::fabs(v) >= swipeVelocity) {
        // Example: a horizontal velocity of -600 with the threshold at 400 goes from page 2 to 3;
        // vertically +600 does that. Past either end GoToPage clamps, so the content glides back.
        int dir = (a == 0) ? (v < 0 ? 1 : -1) : (v > 0 ? 1 : -1);
        target = _dragStartPage + dir;
    }
    GoToPage(target, true);
}

void ScrollSnap::OnDisable() { StopTween(); }
void ScrollSnap::OnDestroy() { StopTween(); }

}  // namespace engine
