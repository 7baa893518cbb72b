/*
 * Keeps a toggle's state, its group membership and its graphic in step. The toggle is registered
 * with its group only between OnEnable and OnDisable, and Set carries requested changes in a fixed
 * order: state, group, graphic, then listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::set_group(ToggleGroup* g) {
    if (_group.get() == g) return;
    if (_group) _group->UnregisterToggle(this);
    _group = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        // Joining while on switches the group's other toggles off, so the newcomer wins.
        if (_isOn) g->NotifyToggleOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (_group) {
        _group->RegisterToggle(this);
        if (_isOn) _group->NotifyToggleOn(this, true);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (_group) _group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::Set(bool v, bool notify) {
    if (_isOn == v) return;
    // The last toggle on in a group that does not allow none stays on.
    if (!v && _group && isActiveAndEnabled() && !_group->allowSwitchOff && _group->IsOnlyOn(this)) return;
    // Stored before anyone is told, so the group and the listeners read the new value.
    _isOn = v;
    if (_isOn && _group && isActiveAndEnabled()) _group->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) {
        // Only alpha changes, so the tint keeps its colour.
        Color c = g->tint();
        c.a = _isOn ? 1.0f : 0.0f;
        g->set_tint(c);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!_isOn);
}

}  // namespace engine
