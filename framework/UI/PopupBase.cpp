#include "framework/UI/PopupBase.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/BaseClasses/ServiceHooks.h"

void PopupBase::KillPendingDeactivation() {
    if (!_tweenDelaySetActiveFalse) return;
    _tweenDelaySetActiveFalse->Kill();
    _tweenDelaySetActiveFalse.reset();
}

void PopupBase::Show() {
    if (auto* mrec = ServiceHooks::Mrec.Get()) {
        _isMrecShowed = mrec->IsShowingMREC();
        if (!_isMrecShowed) mrec->ShowMREC(true);
    }
    _isShowed = true;
    // Shown again before a pending hide ran out: the popup stays.
    KillPendingDeactivation();
    gameObject()->SetActive(true);
    engine::Debug::Log("popup " + gameObject()->name() + " show");
    _onShow.Invoke();
}

void PopupBase::Hide() {
    // Only an open popup closes the MREC it opened; a stray Hide leaves others' alone.
    if (auto* mrec = ServiceHooks::Mrec.Get(); mrec && _isShowed && !_isMrecShowed) mrec->HideMREC();
    _isShowed = false;
    KillPendingDeactivation();
    engine::Ref<engine::GameObject> go(gameObject());
    _tweenDelaySetActiveFalse = engine::Tweens::DelayedCall(
        _timeDelayHide,
        [go] {
            if (go) go->SetActive(false);
        },
        true);
    _tweenDelaySetActiveFalse->SetTarget(this)->SetLink(this);
    _onHide.Invoke();
}

void PopupBase::OnEnable() { KillPendingDeactivation(); }

void PopupBase::OnDestroy() { KillPendingDeactivation(); }
