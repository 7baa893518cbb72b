/*
 * Shows and hides a panel through its canvas group and nested canvases while its object stays
 * active. The shown flag and events change at once; the visual hiding can wait for _timeDelayHide.
 */
#include "hub/UIBase/PanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace hubui {

void PanelBase::OnCreate() {
    // A group assigned beforehand wins over the one on this object.
    if (!_canvasGroup) _canvasGroup.Reset(GetComponent<engine::CanvasGroup>());
    _isShow = _canvasGroup && _canvasGroup->interactable;
}

void PanelBase::SetVisible(bool visible) {
    if (auto* g = _canvasGroup.get()) {
        g->interactable = visible;
        g->blocksRaycasts = visible;
        g->set_alpha(visible ? 1.0f : 0.0f);
    }
    // Nested canvases are switched too; one on the panel's own object is left alone.
    for (auto* c : gameObject()->GetComponentsInChildren<engine::Canvas>(true))
        if (c->gameObject() != gameObject()) c->set_enabled(visible);
}

void PanelBase::Show(std::function<void()> callBack) {
    _isShow = true;
    SetVisible(true);
    _onShow.Invoke();
    OnEventShow.Raise();
    if (callBack) {
        // A zero-length timer in game time, as long as the element animations (none here).
        _timer = engine::Tweens::DelayedCall(0.0f, std::move(callBack), false);
        _timer->SetLink(this);
    }
}

void PanelBase::Hide(std::function<void()> callBack) {
    _isShow = false;
    _onHide.Invoke();
    OnEventHide.Raise();
    // With no delay this runs before Hide returns, so callBack does too.
    auto finish = [this, callBack = std::move(callBack)] {
        SetVisible(false);
        if (callBack) callBack();
    };
    if (_timeDelayHide <= 0.0f) {
        finish();
        return;
    }
    _timer = engine::Tweens::DelayedCall(_timeDelayHide, finish, false);
    _timer->SetLink(this);
}

}  // namespace hubui
