/*
 * Offers a revive against a countdown and reports the choice through one callback. Show stores the
 * callback and starts two routines, one for the countdown and one that reveals the no-thanks
 * button late. The rewarded ad, the no-thanks button and the end of the countdown all lead to
 * Answer, which hides the popup and passes the result on. Both waits use real time, so they
 * continue while game time is stopped.
 */
#include "hub/Panels/PopupMoreChance.h"

#include "engine/core/Core.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Services/HubServices.h"

void PopupMoreChance::Start() {
    // Show calls Start directly and the engine may call it as well; the flag keeps the listeners
    // from being added twice.
    if (_bound) return;
    _bound = true;
    if (_reviveButton) _reviveButton->onClick.AddListener(this, &PopupMoreChance::OnReviveClicked);
    if (_noThanksButton) _noThanksButton->onClick.AddListener(this, &PopupMoreChance::OnNoThanksClicked);
}

void PopupMoreChance::SetNoThanksVisible(bool visible) {
    if (_noThanksButton) _noThanksButton->gameObject()->SetActive(visible);
}

void PopupMoreChance::Show(std::function<void(bool)> callback) {
    PopupBase::Show();
    Start();
    HubFeedback::PlayHaptic(HubFeedback::Haptic::MediumImpact);
    if (_countdownFillImage) _countdownFillImage->set_fillAmount(1.0f);
    if (_countdownText) _countdownText->text = CountdownLabel(_duration);
    _callback = std::move(callback);
    SetNoThanksVisible(false);
    // Routines left from an earlier Show would keep driving the label and could answer the new
    // offer too soon.
    if (_countdown) StopCoroutine(_countdown);
    if (_noThanksDelay) StopCoroutine(_noThanksDelay);
    _countdown = StartCoroutine(IE_Countdown());
    _noThanksDelay = StartCoroutine(IE_ShowNoThanks());
    HubServices::Get().ShowMRECIgnoreCheck();
}

engine::Routine PopupMoreChance::IE_ShowNoThanks() {
    co_await engine::WaitForSecondsRealtime(2.0f);
    SetNoThanksVisible(true);
}

engine::Routine PopupMoreChance::IE_Countdown() {
    // The full bar stands for one second first, so a duration of 5 lasts about 6 seconds in all.
    co_await engine::WaitForSecondsRealtime(1.0f);
    _currentTime = _duration;
    while (_currentTime > 0) {
        if (_countdownText) _countdownText->text = CountdownLabel(_currentTime);
        // With 2.5 of 5 seconds left the fill is 0.5. The check avoids dividing by zero.
        if (_countdownFillImage) _countdownFillImage->set_fillAmount(_duration > 0 ? _currentTime / _duration : 0);
        _currentTime -= engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    // Answer calls Hide, which stops the routine in _countdown. Clearing the handle first keeps
    // this routine from stopping itself halfway.
    _countdown = {};
    Answer(false);
}

// Empties _callback before anything else runs, so a later answer finds none. The popup hides
// before the callback is called, which lets the callback open it again without having it closed
// straight afterwards.
void PopupMoreChance::Answer(bool revive) {
    auto cb = std::move(_callback);
    _callback = nullptr;
    Hide();
    if (cb) cb(revive);
}

void PopupMoreChance::OnReviveClicked() {
    HubFeedback::Tap();
    HubServices::ButtonClick("PopupSecondChance_Revive");
    // The ad can finish long after this call, so the reward callback holds a Ref it can test
    // instead of a bare this.
    engine::Ref<PopupMoreChance> self(this);
    HubServices::Get().ShowRewarded(
        [self] {
            // The countdown may have answered first: then nothing is revived.
            if (self && self->_callback) self->Answer(true);
        },
        "PopupSecondChance_Revive");
}

void PopupMoreChance::OnNoThanksClicked() {
    HubFeedback::Tap();
    Answer(false);
    HubServices::ButtonClick("PopupSecondChance_No_Thanks");
    HubServices::ShowInterstitial("PopupSecondChance_No_Thanks");
}

void PopupMoreChance::Hide() {
    PopupBase::Hide();
    if (_countdown) StopCoroutine(_countdown);
    _countdown = {};
    if (_noThanksDelay) StopCoroutine(_noThanksDelay);
    _noThanksDelay = {};
    SetNoThanksVisible(false);
    HubServices::Get().HideMREC();
}

std::string PopupMoreChance::CountdownLabel(float seconds) { return std::to_string(engine::Mathf::RoundToInt(seconds)); }
