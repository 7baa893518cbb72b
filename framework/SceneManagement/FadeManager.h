#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/Events/FadeChannelSO.h"

// The screen cover: answers fade requests by tweening a full-screen image between
// transparent and opaque black in game time. The requested colour is not used.
class FadeManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("FadeManager")
    engine::Ref<FadeChannelSO> _fadeChannelSO;
    engine::Ref<engine::Graphic> _imageComponent;

    void InitiateFade(bool fadeIn, float duration, engine::Color color);
    // The cover's colour now (alpha 0: uncovered, 1: black).
    engine::Color CurrentColor() const { return _color; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(engine::Color c);
    engine::Color _color{0, 0, 0, 0};
};
