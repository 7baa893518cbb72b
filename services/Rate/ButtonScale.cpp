/*
 * Turns pointer events into scale tweens on the target. _isDown outlives an exit, so sliding back
 * onto a button that is still held enlarges it again.
 */
#include "services/Rate/ButtonScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orvane::Rate {

engine::Transform* ButtonScale::Target() const { return _tfTarget ? _tfTarget.get() : transform(); }

void ButtonScale::Awake() {
    float s = _scaleValue.x;
    Target()->set_localScale({s, s, s});
}

void ButtonScale::OnDestroy() {
    if (_tween) _tween->Kill();
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
    _isDown = true;
    ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
    _isDown = false;
    ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerExit(engine::PointerEventData&) {
    if (_isDown) ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerEnter(engine::PointerEventData&) {
    if (_isDown) ScaleTo(_scaleValue.y);
}

void ButtonScale::ScaleTo(float to) {
    if (_tween) _tween->Kill();
    engine::Transform* t = Target();
    // A zero or negative speed would break the division below, so it counts as 1.
    float speed = _scaleSpeed > 0 ? _scaleSpeed : 1.0f;
    // Constant speed, not constant time: 1.0 to 1.1 at speed 1 takes 0.1 s, and turning back at
    // 1.05 takes 0.05 s.
    float duration = std::fabs(to - t->localScale().x) / speed;
    _tween = engine::Tweens::Scale(t, to, duration)->SetUpdate(true);
}

}  // namespace Orvane::Rate
