#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace engine {

class ScrollRect;

// A pager on a ScrollRect: every child of the content is a page. When a drag
// ends the content glides (real time) until a page is centred in the viewport:
// the next or previous page after a fling faster than swipeVelocity, else the
// nearest one. onPageCentered carries (current, previous) whenever another page
// becomes the centred one.
class ScrollSnap : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    ENGINE_TYPE_NAME("ScrollSnap")

    Ref<ScrollRect> scrollRect;  // none: the one on this object
    float snapDuration = 0.25f;
    float swipeVelocity = 400.0f;  // content units per second
    WiredEvent<int, int> onPageCentered;

    int pageCount() const;
    int currentPage() const { return _current; }
    bool isSnapping() const { return _tween && _tween->IsActive(); }
    // Centres a page (clamped to the pages there are), gliding or at once.
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(_current + 1); }
    void PreviousPage() { GoToPage(_current - 1); }
    // The page whose centre is nearest the viewport's centre.
    int NearestPage() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ScrollRect* scroll() const;
    int Axis() const;
    // The content anchored position that centres a page.
    Vector2 PagePosition(int page) const;
    void Arrive(int page);
    void StopTween();

    int _current = 0;
    int _dragStartPage = 0;
    TweenPtr _tween;
};

}  // namespace engine
