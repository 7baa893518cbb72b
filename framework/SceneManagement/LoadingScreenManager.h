#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/Events/BoolEventChannelSO.h"
#include "framework/Manager/Singleton.h"

// The loading overlay with its progress bar, driven by a channel and, around the
// app-open ad, directly. The bar fills in real time.
class LoadingScreenManager : public Singleton<LoadingScreenManager> {
public:
    ENGINE_TYPE_NAME("LoadingScreenManager")
    engine::Ref<BoolEventChannelSO> _ToggleLoadingScreen;
    engine::Ref<engine::GameObject> loadingInterface;
    // The bar's fill: its right anchor is the progress (0..1).
    engine::Ref<engine::RectTransform> _progressLoading;

    // Fired by ShowLoading (true) and HideLoading (false).
    static inline engine::Multicast<bool> OnLoad;

    void ToggleLoadingScreen(bool state);
    void ShowLoading(float timeLoading);
    void ForceLoadingDone(float timeLoading);
    void HideLoading();

    float Progress() const { return _progress; }
    bool IsShown() const { return loadingInterface && loadingInterface->activeSelf(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOverlay(bool on);
    void SetProgress(float p);
    void FillTo1(float duration);
    float _progress = 0.0f;
    engine::TweenPtr _fillTween;
};
