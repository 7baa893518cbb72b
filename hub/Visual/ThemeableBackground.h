/*
 * Declares a background that listens to an integer event channel and uses the number it raises as
 * an index.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/Events/IntEventChannelSO.h"
#include "hub/Visual/IThemeable.h"

// A background image that shows one sprite per theme.
class ThemeableBackground : public engine::Behaviour, public IThemeable {
public:
    ENGINE_TYPE_NAME("ThemeableBackground")
    engine::Ref<IntEventChannelSO> _onThemeChanged;
    // Indexed by theme number, so the order matters.
    std::vector<std::shared_ptr<engine::Sprite>> _backgroundSprites;
    // Awake takes it from the same object; UpdateTheme does nothing while it is empty.
    engine::Ref<engine::Image> _image;

    void UpdateTheme(int theme) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
