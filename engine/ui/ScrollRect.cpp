/*
 * Moves a content rectangle behind a viewport by dragging, inertia and spring-back, or by a
 * normalised position. A drag records cursor and content position at its start and places the
 * content relative to that pair. LateUpdate settles overshoot and applies the remaining velocity
 * once the drag is over, and reports changes through onValueChanged. These paths share the view
 * and content bounds, both in the viewport's local space, which UpdateBounds must refresh before
 * CalculateOffset or a normalised position relies on them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate record a baseline instead of notifying listeners.
    _hasPrev = false;
    _velocity = Vector2(0);
}

void ScrollRect::OnDisable() {
    // Ends a drag cut off by disabling; a leftover flag would make OnBeginDrag refuse the next
    // one.
    _dragging = false;
    _dragPointer = -1;
    _velocity = Vector2(0);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    _viewBounds = vr;
    RectTransform* c = content.get();
    if (!c) {
        _contentBounds = Rect();
        return;
    }
    // The content's corners carried into the viewport's space.
    auto corners = c->GetWorldCorners();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& w : corners) {
        Vector3 p = view->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Vector2 size(x1 - x0, y1 - y0), centre((x0 + x1) * 0.5f, (y0 + y1) * 0.5f);
    // Content smaller than the view counts as the view's size, grown around its pivot.
    Vector2 excess = vr.size() - size;
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            // Content 60 high in a view 100 high has an excess of 40; with pivot y 1 the centre
            // drops by 20, so the top edge stays and the box grows downwards.
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = vr.size()[a];
        }
    }
    _contentBounds = Rect(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y);
}

// Returns the correction that closes a gap between view and content after the content moves by
// delta, or zero when there is none. With a view from 0 to 100 and content from 20 to 220, x is
// -20. Gaps within 0.001 are ignored as rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = _contentBounds.min() + delta, mx = _contentBounds.max() + delta;
    if (horizontal) {
        float minOffset = _viewBounds.xMin() - mn.x;
        float maxOffset = _viewBounds.xMax() - mx.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = _viewBounds.yMin() - mn.y;
        float maxOffset = _viewBounds.yMax() - mx.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below viewSize: an overshoot of 100 in a view of 200 gives
    // about 43. The sign follows the overshoot.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // A locked axis keeps its present value whatever the caller asks for.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->set_anchoredPosition(p);
        // The bounds describe the old position after a move, so they are refreshed at once.
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
    RectTransform* view = viewRect();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(view, e.position, e.pressEventCamera(), out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = Vector2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content || _dragging) return;
    UpdateBounds();
    // A cursor that can't be converted starts no drag, since later events would have no valid
    // origin.
    if (!LocalCursor(e, _pointerStartLocalCursor)) return;
    _contentStartPosition = content->anchoredPosition();
    _dragging = true;
    _dragPointer = e.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.pointerId != _dragPointer || !isActiveAndEnabled() || !content) return;
    Vector2 cursor;
    if (!LocalCursor(e, cursor)) return;
    UpdateBounds();
    // The cursor moves in the viewport's units; the content's anchored position in its parent's.
    Vector3 scaleView = viewRect()->lossyScale();
    Vector3 scaleParent = content->parent() ? content->parent()->lossyScale() : Vector3(1);
    // A viewport scaled by 2 in a parent-scale of 1 turns 10 cursor units into 20. A zero parent
    // scale falls back to a factor of 1.
    Vector2 k(scaleParent.x != 0 ? scaleView.x / scaleParent.x : 1, scaleParent.y != 0 ? scaleView.y / scaleParent.y : 1);
    Vector2 pointerDelta = (cursor - _pointerStartLocalCursor) * k;
    Vector2 position = _contentStartPosition + pointerDelta;
    // The bounds reflect where the content is now, while position counts from the drag's start, so
    // the difference is what CalculateOffset needs.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has just pulled the content back to the edge; subtracting the damped part
        // lets it overshoot again, but by less than the finger moved.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.pointerId != _dragPointer) return;
    _dragging = false;
    _dragPointer = -1;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0));
    // Runs only without a drag, as OnDrag places the content itself, and only when there is
    // overshoot or speed left to work off.
    if (!_dragging && (offset != Vector2(0) || _velocity != Vector2(0)) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = _velocity[a];
                // The spring starts from the current velocity and leaves its new speed in the same
                // variable, so a fling past the edge turns back smoothly over several frames.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                _velocity[a] = speed;
            } else if (inertia) {
                // Raising the rate to the time step makes the decay independent of frame rate: a
                // rate of 0.25 leaves half the speed after half a second.
                _velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(_velocity[a]) < 1) _velocity[a] = 0;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Tests the planned position before it is applied, so clamped content stops at the
            // edge and loses its speed on that axis.
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
            for (int a = 0; a < 2; ++a)
                if (offset[a] != 0) _velocity[a] = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        // Measures movement since the last pass, so it must run before _prevPosition is
        // overwritten below. The blend smooths jitter: a step of 0.02 takes over a fifth of the
        // difference.
        Vector2 newVelocity = (c->anchoredPosition() - _prevPosition) / dt;
        _velocity = _velocity + (newVelocity - _velocity) * Mathf::Clamp01(dt * 10.0f);
    }
    Vector2 pos = c->anchoredPosition();
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds || pos != _prevPosition) {
        bool notify = _hasPrev;
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = pos;
        _hasPrev = true;
        // The previous state is stored before listeners run, so content moved by a listener is
        // noticed on the next pass.
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::set_normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    // With nothing to scroll the division below would be by zero or nearly so; the answer is then
    // 0 or 1, depending on which side the content lies.
    if (_contentBounds.width <= _viewBounds.width + 0.001f) return _viewBounds.xMin() > _contentBounds.xMin() ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25.
    return (_viewBounds.xMin() - _contentBounds.xMin()) / (_contentBounds.width - _viewBounds.width);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (_contentBounds.height <= _viewBounds.height + 0.001f) return _viewBounds.yMin() > _contentBounds.yMin() ? 1.0f : 0.0f;
    return (_viewBounds.yMin() - _contentBounds.yMin()) / (_contentBounds.height - _viewBounds.height);
}

void ScrollRect::SetNormalizedPosition(float v, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    // Inverts the getters: 0.25 with 200 hidden puts the content's low edge 50 below the view's.
    // The value isn't clamped, so one outside 0 to 1 moves the content past its edge.
    float wantedMin = _viewBounds.min()[axis] - v * hidden;
    float shift = wantedMin - _contentBounds.min()[axis];
    // The shift is in viewport units; carry it into the content's parent.
    Vector3 sv = viewRect()->lossyScale();
    Vector3 sp = c->parent() ? c->parent()->lossyScale() : Vector3(1);
    if (sp[axis] != 0) shift *= sv[axis] / sp[axis];
    // Tiny shifts are skipped, so setting the current position again doesn't cancel a running
    // scroll.
    if (std::fabs(shift) > 0.01f) {
        Vector2 ap = c->anchoredPosition();
        ap[axis] += shift;
        // Writes directly instead of through SetContentAnchoredPosition, so an axis locked for
        // dragging can still be set from code.
        c->set_anchoredPosition(ap);
        _velocity[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace engine
