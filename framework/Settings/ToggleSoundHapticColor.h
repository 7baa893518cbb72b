#pragma once
#include <array>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Settings/ToggleSoundHaptic.h"

// A switch drawn by its image's colour: [0] when on, [1] when off.
class ToggleSoundHapticColor : public ToggleSoundHaptic {
public:
    ENGINE_TYPE_NAME("ToggleSoundHapticColor")
    engine::Ref<engine::Image> _img;
    std::array<engine::Color, 2> _colorOnOff{engine::Color::white(), engine::Color::white()};

protected:
    void UpdateUI() override {
        if (_img) _img->set_color(_colorOnOff[_isOn ? 0 : 1]);
    }
};
