#pragma once
#include "engine/events/WiredEvent.h"
#include "framework/UI/PopupBase.h"

// The catalogue's settings popup; the settings controls wired to onRequireSetup
// read their state when it is set up.
class PopupSetting : public PopupBase {
public:
    ENGINE_TYPE_NAME("PopupSetting")
    engine::WiredEvent<> onRequireSetup;

    void Show() override;
    void Hide() override;
    void Close_OnClick();
    void Setup() { onRequireSetup.Invoke(); }
};
