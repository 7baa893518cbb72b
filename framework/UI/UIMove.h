#pragma once
#include "framework/UI/UIRectAnim.h"

// Slides an element's anchored position between its hidden and shown places.
class UIMove : public UIRectAnim {
public:
    ENGINE_TYPE_NAME("UIMove")
    bool IsShow() const { return _isShow; }

protected:
    engine::TweenPtr StartTween(engine::RectTransform* rt, engine::Vector3 from, engine::Vector3 to) override;
    void Played(bool shown) override { _isShow = shown; }

private:
    bool _isShow = false;
};
