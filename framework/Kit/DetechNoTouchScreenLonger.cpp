/*
 * Measures the time since the last pressed frame and switches the hint on or off when its state
 * changes.
 */
#include "framework/Kit/DetechNoTouchScreenLonger.h"

#include "engine/core/Time.h"
#include "framework/Kit/ScreenPress.h"

// Idle time counts from here, so the hint cannot appear immediately.
void DetechNoTouchScreenLonger::Start() { _timeTouchScreenPrevious = engine::Time::time(); }

void DetechNoTouchScreenLonger::Update() {
    if (ScreenPress::IsPressed()) {
        _timeTouchScreenPrevious = engine::Time::time();
        // _onHide fires once per showing.
        if (_isShow) {
            _isShow = false;
            if (_content) _content->SetActive(false);
            _onHide.Invoke();
        }
        return;
    }
    if (!_isShow && engine::Time::time() - _timeTouchScreenPrevious >= _timeThresold) {
        _isShow = true;
        if (_content) _content->SetActive(true);
        _onShow.Invoke();
    }
}
