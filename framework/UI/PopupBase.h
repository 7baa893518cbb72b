#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"
#include "engine/tween/Tween.h"

// A modal popup, shown by activating its object and hidden by deactivating it
// after a short wait in real time. While open it keeps an MREC on screen: it
// opens one when none shows and closes only the one it opened.
class PopupBase : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("PopupBase")
    engine::WiredEvent<> _onShow;
    engine::WiredEvent<> _onHide;
    // Real-time wait between Hide and the object's deactivation.
    float _timeDelayHide = 0.0f;

    bool IsShowed() const { return _isShowed; }
    virtual void Show();
    virtual void Hide();

protected:
    // Subclasses that override these call the base first.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void KillPendingDeactivation();

    engine::TweenPtr _tweenDelaySetActiveFalse;
    bool _isMrecShowed = false;
    bool _isShowed = false;
};
