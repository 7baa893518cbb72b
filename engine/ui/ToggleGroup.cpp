/*
 * Holds references to the registered toggles and switches the others off when one reports itself
 * on. Toggle calls in here after changing its own state, and asks IsOnlyOn before it lets the last
 * one go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
    std::erase_if(_toggles, [](const Ref<Toggle>& r) { return !r; });
    for (auto& r : _toggles)
        if (r.get() == t) return;
    _toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Iterates over a copy because a callback may register or unregister toggles and so change
    // _toggles.
    auto list = _toggles;
    for (auto& r : list) {
        Toggle* other = r.get();
        if (!other || other == t || !other->isOn()) continue;
        // Written directly rather than through Set, so neither the group's keep-one-on check nor a
        // further notification gets in the way.
        other->_isOn = false;
        other->ShowGraphic();
        if (sendCallback) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : _toggles)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto& r : _toggles)
        if (r && r->isOn()) return r.get();
    return nullptr;
}

bool ToggleGroup::IsOnlyOn(const Toggle* t) const {
    auto on = ActiveToggles();
    return on.size() == 1 && on[0] == t;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // Toggle::Set refuses to switch off the last one on while this is false, so it is lifted for
    // the loop and then restored.
    allowSwitchOff = true;
    auto list = _toggles;
    for (auto& r : list)
        if (r) {
            if (sendCallback)
                r->set_isOn(false);
            else
                r->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (auto& r : _toggles)
        if (r && r->isActiveAndEnabled()) {
            r->set_isOn(true);
            return;
        }
}

}  // namespace engine
