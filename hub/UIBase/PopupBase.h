#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"
#include "engine/tween/Tween.h"

namespace hubui {

// A modal popup, shown by activating its object; it opens the MREC when none
// shows and closes only the one it opened.
class PopupBase : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("PopupBase")
    engine::WiredEvent<> _onShow;
    engine::WiredEvent<> _onHide;
    float _timeDelayHide = 0.0f;  // real time

    bool IsShowed() const { return _isShowed; }
    virtual void Show();
    virtual void Hide();

protected:
    void OnEnable() override;

private:
    bool _isShowed = false;
    bool _isMrecShowed = false;
    engine::TweenPtr _tweenDelaySetActiveFalse;
};

}  // namespace hubui
