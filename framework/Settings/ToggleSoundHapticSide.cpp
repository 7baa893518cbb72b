/*
 * Slides the knob between two resting places: with _initPos.x at 40 and _deltaScroll at 30, on is
 * 40 and off is 10.
 */
#include "framework/Settings/ToggleSoundHapticSide.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

void ToggleSoundHapticSide::UpdateUI() {
    engine::RectTransform* knob = _scrollRect.get();
    if (!knob) return;
    float x = _isOn ? _initPos.x : _initPos.x - _deltaScroll;
    engine::Tweens::AnchorPosX(knob, x, _timeScroll)->SetLink(this);
}
