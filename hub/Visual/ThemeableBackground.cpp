/*
 * Subscribes to the theme channel from Awake to OnDestroy and swaps the image's sprite on each
 * event.
 */
#include "engine/core/GameObject.h"
#include "hub/Visual/ThemeableBackground.h"

void ThemeableBackground::Awake() {
    _image.Reset(GetComponent<engine::Image>());
    if (_onThemeChanged) _onThemeChanged->OnEventRaised.Add(this, &ThemeableBackground::UpdateTheme);
}

void ThemeableBackground::OnDestroy() {
    if (_onThemeChanged) _onThemeChanged->OnEventRaised.Remove(this, &ThemeableBackground::UpdateTheme);
}

void ThemeableBackground::UpdateTheme(int theme) {
    // With three sprites, themes 0 to 2 change the picture; another number keeps the current one.
    if (theme < 0 || theme >= static_cast<int>(_backgroundSprites.size()) || !_image) return;
    _image->sprite = _backgroundSprites[static_cast<size_t>(theme)];
}
