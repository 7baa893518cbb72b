/*
 * Subscribes to the theme channel from Awake to OnDestroy and recolours the camera on each event.
 */
#include "engine/core/GameObject.h"
#include "hub/Visual/ThemeableCamera.h"

void ThemeableCamera::Awake() {
    _camera.Reset(GetComponent<engine::Camera>());
    if (_onThemeChanged) _onThemeChanged->OnEventRaised.Add(this, &ThemeableCamera::UpdateTheme);
}

void ThemeableCamera::OnDestroy() {
    if (_onThemeChanged) _onThemeChanged->OnEventRaised.Remove(this, &ThemeableCamera::UpdateTheme);
}

void ThemeableCamera::UpdateTheme(int theme) {
    // With two colours, themes 0 and 1 apply; another number keeps the current colour.
    if (theme < 0 || theme >= static_cast<int>(_themeColors.size()) || !_camera) return;
    _camera->backgroundColor = _themeColors[static_cast<size_t>(theme)];
}
