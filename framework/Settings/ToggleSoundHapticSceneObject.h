#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Settings/ToggleSoundHaptic.h"

// A switch drawn by two objects: [0] shows when on, [1] when off.
class ToggleSoundHapticSceneObject : public ToggleSoundHaptic {
public:
    ENGINE_TYPE_NAME("ToggleSoundHapticSceneObject")
    std::array<engine::Ref<engine::GameObject>, 2> _objectOnOff;

protected:
    void UpdateUI() override {
        if (_objectOnOff[0]) _objectOnOff[0]->SetActive(_isOn);
        if (_objectOnOff[1]) _objectOnOff[1]->SetActive(!_isOn);
    }
};
