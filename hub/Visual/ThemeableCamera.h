/*
 * Declares a camera that listens to an integer event channel and uses the number it raises as a
 * colour index.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/Events/IntEventChannelSO.h"
#include "hub/Visual/IThemeable.h"

// A camera whose background colour follows the theme.
class ThemeableCamera : public engine::Behaviour, public IThemeable {
public:
    ENGINE_TYPE_NAME("ThemeableCamera")
    engine::Ref<IntEventChannelSO> _onThemeChanged;
    // Indexed by theme number, so the order matters.
    std::vector<engine::Color> _themeColors;
    // Awake takes it from the same object; UpdateTheme does nothing while it is empty.
    engine::Ref<engine::Camera> _camera;

    void UpdateTheme(int theme) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
