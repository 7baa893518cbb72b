/*
 * Holds a value within a range and shows it through the anchors of the fill and the handle.
 * Changes from callers and pointers meet in Set, which clamps, drops unchanged values, redraws and
 * then notifies; OnEnable instead clamps without an event. A press claims one pointer, and
 * UpdateDrag turns that pointer's screen position into a fraction of the travel area and hands it
 * to set_normalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::set_minValue(float v) {
    _min = v;
    Set(_value, true);
    // Needed even when Set returns early: raising the maximum from 10 to 20 keeps a value of 5 but
    // moves its position from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::set_maxValue(float v) {
    _max = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::set_wholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The bounds may come in either order. normalizedValue still measures from _min, so a range of
    // 10 to 0 puts 10 at the start.
    float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = Mathf::Clamp(v, lo, hi);
    if (_wholeNumbers) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    // Compared after rounding, so with whole numbers a drag from 2 to 2.3 raises no event.
    if (nv == _value) return;
    _value = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it shows as the start.
    if (_min == _max) return 0;
    return Mathf::InverseLerp(_min, _max, _value);
}

void Slider::set_normalizedValue(float v) { set_value(Mathf::LerpUnclamped(_min, _max, Mathf::Clamp01(v))); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    _value = ClampValue(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 aMin(0, 0), aMax(1, 1);
        // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1.
        if (reverse())
            aMin[a] = 1.0f - n;
        else
            aMax[a] = n;
        fill->SetAnchors(aMin, aMax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 aMin(0, 0), aMax(1, 1);
        float pos = reverse() ? 1.0f - n : n;
        // Equal anchors pin the handle to one point along the axis, while across it the anchors
        // span the whole parent.
        aMin[a] = pos;
        aMax[a] = pos;
        handle->SetAnchors(aMin, aMax);
    }
}

// The rectangle the pointer is measured against: the parent of the handle
// (its travel area), else that of the fill, else the slider itself.
RectTransform* Slider::ClickRect() const {
    if (handleRect && handleRect->parentRect()) return handleRect->parentRect();
    if (fillRect && fillRect->parentRect()) return fillRect->parentRect();
    return dynamic_cast<RectTransform*>(transform());
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = ClickRect();
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
    local -= _handleOffset;
    Rect r = area->rect();
    int a = axis();
    float size = r.size()[a];
    if (size <= 0) return;
    // Example: with the area starting at -100 and 200 long, a local 50 gives 150 / 200 = 0.75, or
    // 0.25 when reversed. Positions beyond the ends clamp.
    float t = Mathf::Clamp01((local[a] - r.min()[a]) / size);
    set_normalizedValue(reverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // A second finger cannot take over a drag in progress.
    if (_dragPointer >= 0 && _dragPointer != e.pointerId) return;
    _dragPointer = e.pointerId;
    _handleOffset = Vector2(0);
    // A press on the handle keeps its grip point; elsewhere the value jumps there.
    Camera* cam = e.pressEventCamera();
    RectTransform* handle = handleRect.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, cam)) {
        RectTransform* area = ClickRect();
        Vector2 grip;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, cam, grip);
        Vector3 centre = area->InverseTransformPoint(handle->TransformPoint(Vector3(handle->rect().center(), 0)));
        // Pressed 2 units right of the handle's centre, the offset is 2; UpdateDrag subtracts it,
        // so the value does not jump when the drag starts.
        _handleOffset = grip - Vector2(centre.x, centre.y);
        return;
    }
    UpdateDrag(e);
}

void Slider::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (e.pointerId == _dragPointer) _dragPointer = -1;
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each move, so a slider locked in the middle of a drag stops following.
    if (!isActiveAndEnabled() || !IsInteractable() || e.pointerId != _dragPointer) return;
    UpdateDrag(e);
}

// Without the threshold the value follows the first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
