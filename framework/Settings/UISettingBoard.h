#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectMask2D.h"

// A collapsible settings strip: a tap uncovers or covers it by sliding its
// mask's bottom padding over 0.1 s.
class UISettingBoard : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UISettingBoard")

    bool IsShow() const { return _isShow; }
    // Bound to the settings button.
    void Setting_OnClick();

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectMask2D> _rectMask2D;
    float _height = 0.0f;
    bool _isShow = false;
};
