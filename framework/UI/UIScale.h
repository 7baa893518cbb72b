#pragma once
#include "framework/UI/UIRectAnim.h"

// Scales an element between its hidden and shown sizes.
class UIScale : public UIRectAnim {
public:
    ENGINE_TYPE_NAME("UIScale")
    UIScale() { _showPos = engine::Vector3(1, 1, 1); }

protected:
    engine::TweenPtr StartTween(engine::RectTransform* rt, engine::Vector3 from, engine::Vector3 to) override;
};
