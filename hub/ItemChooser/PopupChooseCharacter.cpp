/*
 * Runs the chooser popup: InitContent ties each cell's choice to closing, and Start sets off two
 * real-time delays, one for the MREC and one for the close button. A choice and the close button
 * both end in Hide, which also takes the MREC down; only the close button asks for an interstitial
 * and logs the click.
 */
#include "hub/ItemChooser/PopupChooseCharacter.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "framework/Manager/GamePlayManager.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Services/HubServices.h"

namespace MiniGames {

void PopupChooseCharacter::InitContent(const std::vector<UILevelItem*>& items) {
    for (auto* item : items)
        if (item) item->OnChoose.Add(this, &PopupChooseCharacter::OnItemChosen);
}

void PopupChooseCharacter::Start() {
    if (_closeBtn) {
        _closeBtn->onClick.AddListener(this, &PopupChooseCharacter::OnCloseClicked);
        // Stays hidden until IE_ShowCloseButton brings it back after 3 s; a choice can close the
        // popup sooner.
        _closeBtn->gameObject()->SetActive(false);
    }
    StartCoroutine(IE_ShowMrec());
    StartCoroutine(IE_ShowCloseButton());
}

void PopupChooseCharacter::OnDestroy() {
    if (_closeBtn) _closeBtn->onClick.RemoveListener(this, &PopupChooseCharacter::OnCloseClicked);
}

engine::Routine PopupChooseCharacter::IE_ShowMrec() {
    co_await engine::WaitForSecondsRealtime(kMrecDelay);
    HubServices::Get().ShowMRECIgnoreCheck();
}

engine::Routine PopupChooseCharacter::IE_ShowCloseButton() {
    co_await engine::WaitForSecondsRealtime(kCloseButtonDelay);
    if (_closeBtn) _closeBtn->gameObject()->SetActive(true);
}

void PopupChooseCharacter::OnCloseClicked() {
    HubFeedback::Tap();
    HubServices::ShowInterstitial("PopupChooseCharacter_Close");
    auto* gm = GamePlayManager::I();
    MiniGameSO* game = gm ? gm->CurrentGame() : nullptr;
    std::string gameName = game ? game->gameName : std::string();
    HubServices::LogEvent("ButtonClick", "ButtonName", gameName + "_PopupChooseCharacter_Close");
    Hide();
}

void PopupChooseCharacter::Hide() {
    PopupBase::Hide();
    HubServices::Get().HideMREC();
}

}  // namespace MiniGames
