/*
 * Shows and hides the overlay and animates its bar, with SetProgress as the single writer of both
 * the stored progress and the bar's anchor. The channel's toggle picks the fill time itself, while
 * direct callers pass theirs and also raise OnLoad.
 */
#include "framework/SceneManagement/LoadingScreenManager.h"

#include "engine/tween/Tweens.h"
#include "framework/BaseClasses/ServiceHooks.h"

void LoadingScreenManager::OnEnable() {
    if (_ToggleLoadingScreen) _ToggleLoadingScreen->OnEventRaised.Add(this, &LoadingScreenManager::ToggleLoadingScreen);
}

void LoadingScreenManager::OnDisable() {
    if (_ToggleLoadingScreen)
        _ToggleLoadingScreen->OnEventRaised.Remove(this, &LoadingScreenManager::ToggleLoadingScreen);
}

void LoadingScreenManager::SetOverlay(bool on) {
    if (loadingInterface) loadingInterface->SetActive(on);
}

void LoadingScreenManager::SetProgress(float p) {
    _progress = p;
    if (_progressLoading) {
        engine::Vector2 max = _progressLoading->anchorMax();
        max.x = p;
        _progressLoading->set_anchorMax(max);
    }
}

void LoadingScreenManager::FillTo1(float duration) {
    // The running fill is stopped first, or two tweens would write the progress at once.
    if (_fillTween) _fillTween->Kill();
    // The fill starts from the current progress, so ForceLoadingDone(0.5) with the bar at 0.4
    // covers the remaining 0.6 in half a second without jumping back.
    _fillTween = engine::Tweens::Virtual(_progress, 1.0f, duration, [this](float v) { SetProgress(v); })
                     ->SetEase(engine::Ease::Linear)
                     ->SetUpdate(true)
                     ->SetTarget(this);
}

void LoadingScreenManager::ToggleLoadingScreen(bool state) {
    SetOverlay(state);
    if (!state) return;
    float duration = 1.0f;
    // Six seconds outlast the 5 s wait and 0.5 s fade that SceneLoader makes under the same ad
    // condition on its first load.
    if (auto* ads = ServiceHooks::Ads.Get(); ads && ads->IsCanShowAOA() && ads->CountOpenGame() >= 2) duration = 6.0f;
    SetProgress(0.0f);
    FillTo1(duration);
}

void LoadingScreenManager::ShowLoading(float timeLoading) {
    SetOverlay(true);
    SetProgress(0.0f);
    FillTo1(timeLoading);
    OnLoad.Raise(true);
}

void LoadingScreenManager::ForceLoadingDone(float timeLoading) { FillTo1(timeLoading); }

void LoadingScreenManager::HideLoading() {
    SetOverlay(false);
    OnLoad.Raise(false);
}
