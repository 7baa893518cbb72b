#pragma once
#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/events/Multicast.h"

// Screen-fade requests. Fading in covers the screen with the colour; fading out uncovers it.
class FadeChannelSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("FadeChannelSO")
    engine::Multicast<bool, float, engine::Color> OnEventRaised;

    // A fade in to fully transparent black is taken as a fade to opaque black.
    void Fade(bool fadeIn, float duration, engine::Color color = engine::Color::clear());
    void FadeIn(float duration, engine::Color color = engine::Color::clear());
    void FadeOut(float duration, engine::Color color = engine::Color::clear());
};
