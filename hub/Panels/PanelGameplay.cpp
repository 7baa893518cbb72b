/*
 * Connects the in-play screen to the play manager and the ads. The back button quits the play,
 * PlayGame starts it, and ShowMoreChance passes the caller's answer callback on to the revive
 * popup.
 */
#include "hub/Panels/PanelGameplay.h"

#include "framework/Manager/GamePlayManager.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Panels/PopupMoreChance.h"
#include "hub/Services/HubServices.h"

void PanelGameplay::OnStart() {
    if (_backButton) _backButton->onClick.AddListener(this, &PanelGameplay::OnBackClicked);
}

void PanelGameplay::OnBackClicked() {
    HubFeedback::Tap();
    // _backToHome decides where quitting leads: true for home, false for the game's own menu.
    if (auto* gm = GamePlayManager::I()) gm->QuitGame(_backToHome);
    HubServices::ButtonClick("PanelGameplay_Back");
    HubServices::ShowInterstitial("PanelGameplay_Back");
}

void PanelGameplay::PlayGame() {
    HubFeedback::Tap();
    if (auto* gm = GamePlayManager::I()) gm->StartGame();
}

void PanelGameplay::ShowMoreChance(std::function<void(bool)> callback) {
    // The callback moves into the popup, which answers it later. With no popup wired it is not
    // called at all.
    if (_moreChancePopup) _moreChancePopup->Show(std::move(callback));
}

void PanelGameplay::Show(std::function<void()> callBack) {
    auto& s = HubServices::Get();
    // Where the larger ad is not allowed for this panel, the full banner gives way to the small
    // one.
    if (!s.CanShowMREC(this)) {
        s.HideBanner();
        s.ShowSmallBanner();
    }
    PanelBase::Show(std::move(callBack));
}
