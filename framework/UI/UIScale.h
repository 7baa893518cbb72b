#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIElementAnim.h"

// Scales an element between its hidden and shown sizes.
class UIScale : public UIElementAnim {
public:
    ENGINE_TYPE_NAME("UIScale")
    engine::Vector3 _hidePos{0, 0, 0};
    engine::Vector3 _showPos{1, 1, 1};
    engine::Ease _ease = engine::Ease::Linear;
    engine::Ref<engine::RectTransform> _rectTransform;  // its own when not set

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    engine::Transform* ElementTransform() const override { return _rectTransform.get(); }

private:
    void Play(engine::Vector3 from, engine::Vector3 to);
};
