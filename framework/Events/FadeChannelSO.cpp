/*
 * Passes fade requests to the channel's subscribers, replacing an unset fade-in colour with opaque
 * black.
 */
#include "framework/Events/FadeChannelSO.h"

namespace {
// Alpha counts as well, so transparent white does not match.
bool IsTransparentBlack(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }
}  // namespace

void FadeChannelSO::Fade(bool fadeIn, float duration, engine::Color color) {
    // Fade-outs keep their colour unchanged, even clear.
    if (fadeIn && IsTransparentBlack(color)) color = engine::Color(0, 0, 0, 1);
    if (OnEventRaised) OnEventRaised.Raise(fadeIn, duration, color);
}

void FadeChannelSO::FadeIn(float duration, engine::Color color) {
    if (IsTransparentBlack(color)) color = engine::Color(0, 0, 0, 1);
    Fade(true, duration, color);
}

void FadeChannelSO::FadeOut(float duration, engine::Color color) { Fade(false, duration, color); }
