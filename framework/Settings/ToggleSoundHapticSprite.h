#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/Settings/ToggleSoundHaptic.h"

// A switch drawn by its image's sprite: [0] when on, [1] when off.
class ToggleSoundHapticSprite : public ToggleSoundHaptic {
public:
    ENGINE_TYPE_NAME("ToggleSoundHapticSprite")
    engine::Ref<engine::Image> _img;
    std::array<std::shared_ptr<engine::Sprite>, 2> _spriteOnOff;

protected:
    void UpdateUI() override {
        if (_img) _img->sprite = _spriteOnOff[_isOn ? 0 : 1];
    }
};
