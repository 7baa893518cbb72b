#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/Settings/ToggleSoundHaptic.h"

// A sliding switch: the knob moves to its start x when on, _deltaScroll to the left when off.
class ToggleSoundHapticSide : public ToggleSoundHaptic {
public:
    ENGINE_TYPE_NAME("ToggleSoundHapticSide")
    engine::Ref<engine::RectTransform> _scrollRect;  // the knob
    float _deltaScroll = 1.0f;
    float _timeScroll = 0.5f;
    engine::Vector3 _initPos{0, 0, 0};

protected:
    void UpdateUI() override;
};
