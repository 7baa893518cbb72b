#pragma once
#include <functional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/PopupBase.h"

// The revive offer: a rewarded ad against a real-time countdown. The offer is
// answered exactly once (true: revive, false: no).
class PopupMoreChance : public PopupBase {
public:
    ENGINE_TYPE_NAME("PopupMoreChance")
    engine::Ref<engine::Button> _reviveButton;
    engine::Ref<engine::Button> _noThanksButton;
    engine::Ref<engine::Image> _countdownFillImage;
    engine::Ref<engine::Text> _countdownText;
    float _duration = 5.0f;

    void Show(std::function<void(bool)> callback);
    void Hide() override;
    void OnReviveClicked();
    void OnNoThanksClicked();
    float CurrentTime() const { return _currentTime; }
    // The seconds left as the label shows them: the nearest whole number, halves to even.
    static std::string CountdownLabel(float seconds);

protected:
    void Start() override;

private:
    void Show() override { PopupBase::Show(); }
    void Answer(bool revive);
    void SetNoThanksVisible(bool visible);
    engine::Routine IE_Countdown();
    engine::Routine IE_ShowNoThanks();

    float _currentTime = 0.0f;
    engine::Coroutine _countdown;
    engine::Coroutine _noThanksDelay;
    std::function<void(bool)> _callback;
    bool _bound = false;
};
