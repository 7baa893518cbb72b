/*
 * Turns one pointer's position into a stick vector. A press stores its pointer id, drags with that
 * id go through Follow, and the matching lift or a disable goes through Release, which zeroes the
 * input and recentres the handle.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Joystick::Background() const {
    if (background) return background.get();
    return dynamic_cast<RectTransform*>(transform());
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (_pointer >= 0) return;
    _pointer = e.pointerId;
    Follow(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId == _pointer) Follow(e);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == _pointer) Release();
}

void Joystick::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Joystick::OnDisable() { Release(); }

void Joystick::Release() {
    _pointer = -1;
    _input = Vector2(0);
    if (handle) handle->set_anchoredPosition(Vector2(0));
}

void Joystick::Follow(const PointerEventData& e) {
    RectTransform* bg = Background();
    Vector2 l;
    if (!bg || !RectTransformUtility::ScreenPointToLocalPointInRectangle(bg, e.position, e.pressEventCamera(), l)) return;
    Rect r = bg->rect();
    Vector2 radius = r.size() * 0.5f;
    // A collapsed background would divide by zero below, so the last input stays.
    if (radius.x <= 0 || radius.y <= 0) return;
    // Each axis is divided by its own half size: 30 right of the centre of a 120-wide background
    // gives 0.5.
    Vector2 in = (Vector2(l.x, l.y) - r.center()) / radius;
    if (axisOptions == AxisOptions::Horizontal) in.y = 0;
    if (axisOptions == AxisOptions::Vertical) in.x = 0;
    float m = glm::length(in);
    // Scaling both axes together keeps the direction: (1.2, 1.6) becomes (0.6, 0.8).
    if (m > 1.0f) in /= m;
    if (m < deadZone) in = Vector2(0);
    _input = in;
    if (handle) handle->set_anchoredPosition(in * radius * handleRange);
}

}  // namespace engine
