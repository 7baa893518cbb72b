/*
 * Opens and closes a popup by switching its object on and off, keeping the MREC in step through
 * the service hook.
 */
#include "hub/UIBase/PopupBase.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/BaseClasses/ServiceHooks.h"

namespace hubui {

void PopupBase::Show() {
    if (auto* mrec = ServiceHooks::Mrec.Get()) {
        // Remembers whether the MREC was already up, so Hide leaves one that somebody else opened.
        _isMrecShowed = mrec->IsShowingMREC();
        if (!_isMrecShowed) mrec->ShowMREC(true);
    }
    _isShowed = true;
    gameObject()->SetActive(true);
    engine::Debug::Log("popup " + gameObject()->name() + " show");
    _onShow.Invoke();
}

void PopupBase::Hide() {
    if (auto* mrec = ServiceHooks::Mrec.Get(); mrec && !_isMrecShowed) mrec->HideMREC();
    _isShowed = false;
    engine::GameObject* go = gameObject();
    // Without a delay the object is already inactive when _onHide runs; with one it is still
    // active.
    if (_timeDelayHide <= 0.0f) {
        go->SetActive(false);
    } else {
        engine::Ref<engine::GameObject> ref(go);
        _tweenDelaySetActiveFalse = engine::Tweens::DelayedCall(_timeDelayHide, [ref] {
            if (ref) ref->SetActive(false);
        });
        _tweenDelaySetActiveFalse->SetLink(go);
    }
    _onHide.Invoke();
}

void PopupBase::OnEnable() {
    if (_tweenDelaySetActiveFalse) {
        _tweenDelaySetActiveFalse->Kill();
        _tweenDelaySetActiveFalse.reset();
    }
}

}  // namespace hubui
