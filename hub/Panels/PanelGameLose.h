/*
 * Declares the lose panel, whose two public button refs may be filled from outside and whose
 * protected Start, OnEnable and OnDisable are reached through the base class's virtual calls.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/UI/PanelBase.h"

// The lose screen: home and replay.
class PanelGameLose : public PanelBase {
public:
    ENGINE_TYPE_NAME("PanelGameLose")
    engine::Ref<engine::Button> _homeButton, _replayButton;

    void Show(std::function<void()> callBack = {}) override;
    void Hide(std::function<void()> callBack = {}) override;
    void OnHomeClicked();
    void OnReplayClicked();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRateHide();
};
