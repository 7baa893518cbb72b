/*
 * Restarts a scale tween on each enable and drops it on disable.
 */
#include "hub/Visual/UIPopScaleIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Varnel {

void UIPopScaleIn::OnEnable() {
    if (_tween) _tween->Kill();
    // Set at once, so the object already has its start scale while the tween waits out its delay.
    transform()->set_localScale(startValue);
    _tween = engine::Tweens::Scale(transform(), endValue, duration)
                 ->SetEase(ease)
                 ->SetDelay(delay)
                 ->OnComplete([this] { onComplete.Invoke(); });
    onStart.Invoke();
}

void UIPopScaleIn::OnDisable() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

}  // namespace Varnel
