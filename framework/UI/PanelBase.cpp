/*
 * Shows and hides a panel without deactivating its object. Show makes the canvases visible first
 * and then plays the element animations; Hide plays them first and turns the canvases off when its
 * timer ends. The timers are empty tweens used only for their completion, which runs the caller's
 * call-back. The events, by contrast, are raised as soon as the change begins.
 */
#include "framework/UI/PanelBase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void PanelBase::OnCreate() {
    _canvasGroup.Reset(GetComponent<engine::CanvasGroup>());
    _canvases.clear();
    for (auto* c : gameObject()->GetComponentsInChildren<engine::Canvas>(true)) _canvases.emplace_back(c);
    // A panel authored visible starts shown.
    _isShow = _canvasGroup && _canvasGroup->interactable;
}

void PanelBase::OnDestroyed() {
    // Only this panel's own timers; the element animations stop with their elements.
    if (_showTimer) _showTimer->Kill();
    for (auto& t : _hideTimers) t->Kill();
    // Destruction can come after the engine is gone, so the tween system is touched only while one
    // exists.
    if (engine::Engine::TryCurrent()) engine::Tweens::Kill(this);
}

void PanelBase::SetVisible(bool visible) {
    if (auto* g = _canvasGroup.get()) {
        g->interactable = visible;
        g->set_alpha(visible ? 1.0f : 0.0f);
    }
    for (auto& c : _canvases)
        if (c) c->set_enabled(visible);
}

// The elements animate side by side, so the longest duration, not the sum, tells when all are
// done; with no elements it is 0.
float PanelBase::LongestAnimation() const {
    float longest = 0.0f;
    for (auto& a : _uiAnimElements)
        if (a) longest = std::max(longest, a->m_duration);
    return longest;
}

void PanelBase::Show(std::function<void()> callBack) {
    _isShow = true;
    // A hide still pending would make the panel vanish while it counts as shown.
    for (auto& t : _hideTimers) t->Kill();
    _hideTimers.clear();
    SetVisible(true);
    for (auto& a : _uiAnimElements)
        if (a) a->Show();
    _showTimer = engine::Tweens::Virtual(0.0f, 1.0f, LongestAnimation(), [](float) {});
    _showTimer->SetTarget(this)->SetLink(this)->OnComplete([cb = std::move(callBack)] {
        if (cb) cb();
    });
    _onShow.Invoke();
    OnEventShow.Raise();
}

void PanelBase::Hide(std::function<void()> callBack) {
    _isShow = false;
    for (auto& a : _uiAnimElements)
        if (a) a->Hide();
    // Animations of 0.3 and 0.5 s with a delay of 0.2 wait 0.5 s; a delay of 1 waits 1 s.
    float wait = std::max(LongestAnimation(), _timeDelayHide);
    // Finished timers are dropped, but running ones stay listed so that Show can still cancel each
    // of them. Repeated hides therefore keep their own call-backs.
    std::erase_if(_hideTimers, [](const engine::TweenPtr& t) { return !t->IsActive(); });
    auto timer = engine::Tweens::Virtual(0.0f, 1.0f, wait, [](float) {});
    _hideTimers.push_back(timer);
    timer->SetTarget(this)->SetLink(this)->OnComplete([this, cb = std::move(callBack)] {
        // Visibility goes before the call-back, so the caller's code already finds the panel
        // invisible.
        SetVisible(false);
        if (cb) cb();
    });
    _onHide.Invoke();
    OnEventHide.Raise();
}
