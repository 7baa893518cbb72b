/*
 * Hides the object on a press, after a grace period.
 */
#include "framework/Kit/HideByTouchScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Kit/ScreenPress.h"

void HideByTouchScreen::OnEnable() { _timeActive = engine::Time::time(); }

void HideByTouchScreen::Update() {
    if (!ScreenPress::IsPressed()) return;
    // Enabled at 10 s with 1.5, it ignores presses up to 11.5 s.
    if (engine::Time::time() - _timeActive <= _timeCheckAfterEnable) return;
    _onHide.Invoke();
    gameObject()->SetActive(false);
}
