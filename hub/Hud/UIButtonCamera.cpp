/*
 * Switches the webcam from a button and shows its state as one of two sprites. A click goes to
 * GamePlayManager, while the icon follows the onWebCamChanged channel, so it also changes when the
 * channel is raised from elsewhere.
 */
#include "hub/Hud/UIButtonCamera.h"

#include "framework/Manager/GamePlayManager.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Services/HubServices.h"

void UIButtonCamera::OnEnable() {
    auto* gm = GamePlayManager::I();
    // The flag is inverted: the UI takes "camera off", and without a manager the camera counts as
    // off.
    UpdateStatusUI(!(gm && gm->IsWebCamEnabled));
    if (button) button->onClick.AddListener(this, &UIButtonCamera::OnClick);
    if (onWebCamChanged) onWebCamChanged->OnEventRaised.Add(this, &UIButtonCamera::UpdateStatusUI);
}

void UIButtonCamera::OnDisable() {
    if (button) button->onClick.RemoveListener(this, &UIButtonCamera::OnClick);
    if (onWebCamChanged) onWebCamChanged->OnEventRaised.Remove(this, &UIButtonCamera::UpdateStatusUI);
}

void UIButtonCamera::UpdateStatusUI(bool cameraOff) {
    if (icon) icon->sprite = cameraOff ? sprOff : sprOn;
}

void UIButtonCamera::OnClick() {
    HubFeedback::Tap();
    auto* gm = GamePlayManager::I();
    bool was = gm && gm->IsWebCamEnabled;
    if (gm) gm->EnableWebCam(!was);
    // Named after the new state: a camera that was on logs PanelGameplay_CameraOff.
    HubServices::ButtonClick(std::string("PanelGameplay_Camera") + (was ? "Off" : "On"));
    HubServices::ShowInterstitial("PanelGameplay_Camera");
    OnClicked.Invoke();
}
