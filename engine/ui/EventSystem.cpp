/*
 * Keeps one pointer record per finger and works out the events each frame owes it. BeforeUpdate
 * drops the records lifted a frame ago, cancels fingers that vanished, then passes each touch to
 * ProcessTouch. That ray casts first and stores the front hit, which the press, move, drag and
 * release steps then read. Handlers run in the middle of these steps and may destroy objects, so
 * targets are kept as Refs and tested again before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

namespace {
constexpr float kDoubleClickSeconds = 0.3f;

// Walks up from a and, for each ancestor, scans b's whole chain, so the first match is the nearest
// shared one. An object counts as its own ancestor: a child and its parent give the parent. Null
// on either side gives null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem& EventSystem::current() { return Engine::Current().GetSystem<EventSystem>(); }

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    EventSystem& es = current();
    if (fingerId < 0) return es.MouseOver();
    const PointerEventData* d = es.GetPointerData(fingerId);
    // Uses the hit stored when the finger was last processed, with no new cast; an unknown finger
    // counts as over nothing.
    return d && d->pointerCurrentRaycast.isValid();
}

// Drops the records without sending up, end-drag or exit events.
void EventSystem::Shutdown() {
    _pointers.clear();
    _raycasters.clear();
}

void EventSystem::AddRaycaster(BaseRaycaster* r) {
    for (auto& x : _raycasters)
        if (x.get() == r) return;
    _raycasters.emplace_back(r);
}

void EventSystem::RemoveRaycaster(BaseRaycaster* r) {
    // Entries whose caster is already gone are swept out as well.
    std::erase_if(_raycasters, [r](const Ref<BaseRaycaster>& x) { return !x || x.get() == r; });
}

// A finger lifted this frame is still found. The address dies with the record, at the latest in
// the BeforeUpdate after the lift, so don't hold it across frames.
const PointerEventData* EventSystem::GetPointerData(int id) const {
    auto it = _pointers.find(id);
    return it == _pointers.end() ? nullptr : &it->second->data;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    // Iterates over a copy, so a caster that is added or removed during a cast leaves this loop
    // valid.
    std::vector<Ref<BaseRaycaster>> casters = _raycasters;
    for (auto& c : casters)
        if (c && c->isActiveAndEnabled()) c->Raycast(data, results);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Priority outranks everything below it: an overlay hit (1) with sorting order 0 still
        // comes before a world-space hit (0) with sorting order 50. A hit without a module counts
        // as priority 0.
        int pa = a.module ? a.module->priority() : 0, pb = b.module ? b.module->priority() : 0;
        if (pa != pb) return pa > pb;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

// Builds a throwaway pointer, so no finger's record changes and no event is sent.
RaycastResult EventSystem::RaycastAt(Vector2 p) {
    PointerEventData d;
    d.pointerId = -1;
    d.position = p;
    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::BeforeUpdate() {
    // Pointers lifted in the previous frame are gone now.
    for (auto it = _pointers.begin(); it != _pointers.end();)
        it = it->second->released ? _pointers.erase(it) : std::next(it);
    if (!sendPointerEvents) {
        // Handlers get no up or exit here. If delivery is switched on again while a finger is
        // still down, that finger has no record and starts over as a new press.
        _pointers.clear();
        return;
    }
    const auto& touches = Engine::Current().input().touches();
    // A pointer whose finger vanished without an end (input reset) is cancelled.
    for (auto& [id, p] : _pointers) {
        bool present = std::any_of(touches.begin(), touches.end(), [id = id](const Touch& t) { return t.fingerId == id; });
        if (!present && !p->released) {
            ProcessRelease(p->data, true);
            // Marked rather than erased, since erasing here would break the loop over the map; the
            // next frame's sweep removes it.
            p->released = true;
        }
    }
    // Handlers run inside this loop, so it walks a copy that stays valid if the input's own list
    // changes.
    std::vector<Touch> frame = touches;
    for (const Touch& t : frame) ProcessTouch(t);
}

// The mouse is the primary finger while one is down; otherwise its hover
// position is cast when first asked in a frame.
bool EventSystem::MouseOver() {
    InputState& in = Engine::Current().input();
    int primary = in.PrimaryFinger();
    // A primary finger without a record falls through to the cast at the mouse position.
    if (auto it = _pointers.find(primary); primary >= 0 && it != _pointers.end())
        return it->second->data.pointerCurrentRaycast.isValid();
    int frame = Time::frameCount();
    // Cast at most once a frame; later calls in that frame return the stored answer even if
    // objects have moved since.
    if (_mouseFrame != frame) {
        _mouseFrame = frame;
        _mouseOver = sendPointerEvents && !_raycasters.empty() && RaycastAt(in.MousePosition()).isValid();
    }
    return _mouseOver;
}

void EventSystem::ProcessTouch(const Touch& t) {
    auto& slot = _pointers[t.fingerId];
    bool fresh = !slot;
    if (fresh) {
        slot = std::make_unique<Pointer>();
        slot->data.pointerId = t.fingerId;
        slot->data.position = t.position;
    }
    // A finger id listed again after its end in the same frame is ignored until the record is
    // erased.
    if (slot->released) return;
    PointerEventData& d = slot->data;
    d.Reset();
    // Must be read before the position is overwritten: going from (100, 50) to (104, 47) gives (4,
    // -3).
    d.delta = fresh ? Vector2(0) : t.position - d.position;
    d.position = t.position;

    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    // A finger first seen in mid-gesture, without its Began, is treated as a press. One first seen
    // at its end gets no press.
    if (t.phase == TouchPhase::Began || (fresh && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)) {
        d.delta = Vector2(0);
        ProcessPress(d);
        return;
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        // The last position is handled as a move first, so hover and drag are up to date before
        // the release. A fresh record has no press or drag to bring up to date.
        if (!fresh) {
            ProcessMove(d);
            ProcessDrag(d);
        }
        ProcessRelease(d, t.phase == TouchPhase::Canceled);
        slot->released = true;
        return;
    }
    ProcessMove(d);
    ProcessDrag(d);
}

void EventSystem::ProcessPress(PointerEventData& d) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Enter goes out before down, so a pressed object has already been entered.
    if (d.pointerEnter.get() != over) HandlePointerExitAndEnter(d, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not downs still has to become the pressed one, or
    // ProcessRelease would find nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    float now = Time::unscaledTime();
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.lastPress = pressed;
    // Looked up separately from the press, so a button inside a draggable list is pressed while
    // the list becomes the drag target.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent before any movement; the handler can clear useDragThreshold, which each press sets back
    // to true.
    if (d.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), d,
                                                                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessMove(PointerEventData& d) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    if (d.pointerEnter.get() != over) HandlePointerExitAndEnter(d, over);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        float dist = Vec::Distance(d.pressPosition, d.position);
        // With the default of 10 pixels, a press at (100, 100) moved to (106, 108) is exactly 10
        // away and starts the drag.
        if (d.useDragThreshold && dist < pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    // Once a drag runs, the press no longer counts as a click on another object.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Tested again because the handlers above may have removed the target.
    if (d.pointerDrag && d.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

// Order matters to handlers: up, click, drop, end-drag, then exit. A cancelled pointer skips click
// and drop but still gets the others, so nothing stays pressed, dragged or hovered.
void EventSystem::ProcessRelease(PointerEventData& d, bool canceled) {
    GameObject* over = canceled ? nullptr : d.pointerCurrentRaycast.gameObject.get();
    if (d.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Compares handlers, not hit objects: pressing a button's label and letting go on its icon
    // both resolve to the button, so it is clicked.
    if (!canceled && d.pointerPress && d.pointerPress.get() == clickTarget && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress.get(), d, &IPointerClickHandler::OnPointerClick);
    if (!canceled && d.dragging && d.pointerDrag)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, d, &IDropHandler::OnDrop);
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // The drag fields are cleared only after this, so drop and end-drag handlers can still read
    // which object was dragged.
    if (d.dragging && d.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.pointerDrag = nullptr;
    // A lifted finger is over nothing any more.
    HandlePointerExitAndEnter(d, nullptr);
}

// Moves the hover from one object to another, telling only the ancestors that differ. Going from
// A/B/C to A/B/D exits C and enters D, while A and B hear nothing. With no new object, or no
// previous one, everything still listed as hovered is exited first.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter) {
    if (!newEnter || !d.pointerEnter) {
        // Copied, because a handler may change the list while it is being walked.
        auto hovered = d.hovered;
        for (auto& h : hovered)
            if (h) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), d, &IPointerExitHandler::OnPointerExit);
        d.hovered.clear();
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == newEnter) return;
    // Null when nothing was entered before, so the enter loop then runs up to the top of the
    // hierarchy.
    GameObject* common = CommonRoot(d.pointerEnter.get(), newEnter);
    for (GameObject* t = d.pointerEnter.get(); t && t != common; t = t->parent()) {
        // Watches t across the call: if the handler destroys it, its parent can no longer be read
        // and the walk stops.
        Ref<GameObject> keep(t);
        ExecuteEvents::Execute<IPointerExitHandler>(t, d, &IPointerExitHandler::OnPointerExit);
        std::erase_if(d.hovered, [t](const Ref<GameObject>& h) { return !h || h.get() == t; });
        if (!keep) break;
    }
    d.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
        Ref<GameObject> keep(t);
        ExecuteEvents::Execute<IPointerEnterHandler>(t, d, &IPointerEnterHandler::OnPointerEnter);
        if (!keep) break;
        // Added only after the handler has run and t has survived, as this list decides who gets
        // an exit later.
        d.hovered.emplace_back(t);
    }
}

}  // namespace engine
