/*
 * Handles the lose screen: feedback on showing, two buttons to leave or replay, and the ads around
 * it. Each button first acts on GamePlayManager, then hides the panel, and last logs the click and
 * asks for an interstitial. The MREC and small banner come up when OnRateHide is raised, and Hide
 * takes the MREC down.
 */
#include "hub/Panels/PanelGameLose.h"

#include "framework/Manager/GamePlayManager.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Services/HubServices.h"

void PanelGameLose::Start() {
    if (_homeButton) _homeButton->onClick.AddListener(this, &PanelGameLose::OnHomeClicked);
    if (_replayButton) _replayButton->onClick.AddListener(this, &PanelGameLose::OnReplayClicked);
}

void PanelGameLose::OnEnable() { HubServices::OnRateHide.Add(this, &PanelGameLose::OnRateHide); }
// The event is static and outlives the panel, so a disabled panel left subscribed would still
// bring up ads.
void PanelGameLose::OnDisable() { HubServices::OnRateHide.Remove(this, &PanelGameLose::OnRateHide); }

void PanelGameLose::OnRateHide() {
    HubServices::Get().ShowMREC(true);
    HubServices::Get().ShowSmallBanner();
}

void PanelGameLose::Show(std::function<void()> callBack) {
    HubServices::Get().CheckShowRate();
    PanelBase::Show(std::move(callBack));
    HubFeedback::PlayHaptic(HubFeedback::Haptic::MediumImpact);
    HubFeedback::PlaySound(TypeSound::SFX_Lose);
}

void PanelGameLose::Hide(std::function<void()> callBack) {
    PanelBase::Hide(std::move(callBack));
    HubServices::Get().HideMREC();
}

void PanelGameLose::OnHomeClicked() {
    HubFeedback::Tap();
    if (auto* gm = GamePlayManager::I()) gm->QuitGame(true);
    Hide();
    HubServices::ButtonClick("PanelGameLose_Home");
    HubServices::ShowInterstitial("PanelGameLose_Home");
}

void PanelGameLose::OnReplayClicked() {
    HubFeedback::Tap();
    if (auto* gm = GamePlayManager::I()) gm->ReloadGame();
    Hide();
    HubServices::ButtonClick("PanelGameLose_Replay");
    HubServices::ShowInterstitial("PanelGameLose_Replay");
}
