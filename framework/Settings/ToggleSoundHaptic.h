#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Events/FloatEventChannelSO.h"
#include "framework/Settings/TypeToogle.h"

// An on/off switch of one setting: reads the player record once the save-data
// manager exists, writes it back when tapped and tells the new level (1 or 0)
// through its float channel when one is wired. Kinds redraw it.
class ToggleSoundHaptic : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("ToggleSoundHaptic")
    engine::Ref<FloatEventChannelSO> _event;  // optional
    TypeToogle _type = TypeToogle::ToggleMusic;

    bool IsOn() const { return _isOn; }
    void Setup();
    // Bound to the switch's button.
    void Select_OnClick();

protected:
    void Start() override;
    virtual void UpdateUI() {}

    bool _isOn = false;

private:
    engine::Routine IE_WaitForData();
};
