#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Covers the screen and freezes game time while the device has no network,
// when remote configuration forbids offline play; lets the game go on as soon
// as a network returns. Watched every frame, whatever the time scale.
class PanelNoInternet : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("PanelNoInternet")
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Button> _btnOk;

    void OnShow();
    void OnHide();
    void OnBtnOkClicked();
    bool IsShow() const { return _isShow; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _isShow = false;
};
