/*
 * Recomputes the click permission when a panel shows or hides, and tells listeners only when the
 * result changes.
 */
#include "services/Ads/Native/NativeClickChecker.h"

#include <algorithm>

void NativeClickChecker::OnEnable() {
    PanelBase::OnEventShow.Add(this, &NativeClickChecker::Evaluate);
    PanelBase::OnEventHide.Add(this, &NativeClickChecker::Evaluate);
    // Panels may have changed while this was disabled and not listening, so the state is computed
    // at once.
    Evaluate();
}

void NativeClickChecker::OnDisable() {
    PanelBase::OnEventShow.Remove(this, &NativeClickChecker::Evaluate);
    PanelBase::OnEventHide.Remove(this, &NativeClickChecker::Evaluate);
}

void NativeClickChecker::Evaluate() {
    auto shows = [](const engine::Ref<PanelBase>& p) { return p && p->IsShow(); };
    bool blocked = std::any_of(_panelCanNotClicks.begin(), _panelCanNotClicks.end(), shows);
    bool allowed = std::any_of(_panelCanClicks.begin(), _panelCanClicks.end(), shows);
    // A blocking panel wins over an allowed one; with both lists empty the result is false.
    Set(!blocked && allowed);
}

void NativeClickChecker::ForceBlock() { Set(false); }

void NativeClickChecker::Set(bool value) {
    if (value == _isCanClickNative) return;
    _isCanClickNative = value;
    OnChangeNativeClick.Raise(value);
}
