/*
 * Turns fade requests from the channel into alpha changes of a black cover while the component is
 * enabled. fadeIn true covers the screen (alpha 0 to 1) and false uncovers it (1 to 0).
 */
#include "framework/SceneManagement/FadeManager.h"

#include "engine/tween/Tweens.h"

void FadeManager::OnEnable() {
    if (_fadeChannelSO) _fadeChannelSO->OnEventRaised.Add(this, &FadeManager::InitiateFade);
}

void FadeManager::OnDisable() {
    if (_fadeChannelSO) _fadeChannelSO->OnEventRaised.Remove(this, &FadeManager::InitiateFade);
}

void FadeManager::Apply(engine::Color c) {
    _color = c;
    if (_imageComponent) _imageComponent->set_color(c);
}

void FadeManager::InitiateFade(bool fadeIn, float duration, engine::Color) {
    // Each tween has this object as its target, so this stops a running fade before it can
    // overwrite the new one. The new fade starts at its own end of the range, not at the current
    // alpha.
    engine::Tweens::Kill(this);
    float from = fadeIn ? 0.0f : 1.0f;
    float to = fadeIn ? 1.0f : 0.0f;
    if (duration <= 0.0f) {
        Apply(engine::Color(0, 0, 0, to));  // at once, in this very frame
        return;
    }
    Apply(engine::Color(0, 0, 0, from));
    engine::Tweens::Virtual(from, to, duration, [this](float a) { Apply(engine::Color(0, 0, 0, a)); })
        ->SetEase(engine::Ease::Linear)
        ->SetTarget(this);
}
