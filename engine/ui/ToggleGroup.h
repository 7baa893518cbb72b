#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. With allowSwitchOff false, one stays on
// once any was on (the first enabled one is turned on when none is).
class ToggleGroup : public Behaviour {
public:
    ENGINE_TYPE_NAME("ToggleGroup")

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle off (notifying them when asked).
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    // With allowSwitchOff false and none on, turns the first one on.
    void EnsureValidState();
    bool IsOnlyOn(const Toggle* t) const;

    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
