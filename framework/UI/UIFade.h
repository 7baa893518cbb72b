#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "framework/UI/UIElementAnim.h"

// Fades an element's image in from its hidden colour on show; hiding leaves it as it is.
class UIFade : public UIElementAnim {
public:
    ENGINE_TYPE_NAME("UIFade")
    engine::Color _hideValue{1, 1, 1, 0};
    engine::Color _showValue{1, 1, 1, 1};
    engine::Ease _ease = engine::Ease::Linear;

    void Show() override;
    void Hide() override {}

protected:
    void OnDestroyed() override;

private:
    engine::Ref<engine::Image> _image;
};
