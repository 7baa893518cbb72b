#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"

// An idle hint: shows _content when nobody has pressed the screen for _timeThresold
// seconds and hides it at the next press.
class DetechNoTouchScreenLonger : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("DetechNoTouchScreenLonger")
    float _timeThresold = 3.0f;
    engine::Ref<engine::GameObject> _content;
    engine::WiredEvent<> _onShow;
    engine::WiredEvent<> _onHide;

    bool IsShow() const { return _isShow; }

protected:
    void Start() override;
    void Update() override;

private:
    float _timeTouchScreenPrevious = 0.0f;
    bool _isShow = false;
};
