/*
 * Waits, picks the next mini-game, draws its picture and fades the button in. Input stays off
 * until the fade is complete, and a click loads the game that was picked then.
 */
#include "hub/Hud/ButtonNextGame.h"

#include "engine/async/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "framework/Audio/TypeSound.h"
#include "framework/Manager/GamePlayManager.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Catalogue/ThumbnailArt.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Services/HubServices.h"

namespace MiniGames {

MiniGameSO* ButtonNextGame::NextOf(MiniGameSO* current) {
    auto* config = MiniGamesConfig::I();
    if (!config || config->MiniGames.empty()) return nullptr;
    const auto& list = config->MiniGames;
    // Matches by pointer, not by name. In a list of three, the last entry gives (2 + 1) % 3 = 0,
    // the first game.
    for (size_t i = 0; i < list.size(); ++i)
        if (current && list[i].get() == current) return list[(i + 1) % list.size()].get();
    return list.front().get();
}

void ButtonNextGame::OnStart() {
    GameBehaviour::OnStart();
    StartCoroutine(IE_Offer());
}

void ButtonNextGame::SetTakesInput(bool on) {
    if (_canvasGroup) {
        _canvasGroup->interactable = on;
        _canvasGroup->blocksRaycasts = on;
    }
}

engine::Routine ButtonNextGame::IE_Offer() {
    // Blocked before the wait, so the invisible button neither reacts nor swallows touches meant
    // for the game.
    SetTakesInput(false);
    if (_canvasGroup) _canvasGroup->set_alpha(0.0f);
    co_await engine::WaitForSeconds(kOfferDelay);
    auto* gm = GamePlayManager::I();
    // The current game is read after the delay, not when the scene starts.
    _nextMiniGame.Reset(NextOf(gm ? gm->CurrentGame() : nullptr));
    if (_img && _nextMiniGame) _img->sprite = ThumbnailArt::Picture(*_nextMiniGame);
    if (!_canvasGroup) co_return;
    engine::Ref<ButtonNextGame> self(this);
    // The fade can outlast the button, so its completion tests the Ref first.
    engine::Tweens::Fade(_canvasGroup.get(), 1.0f, kFadeSeconds)->OnComplete([self] {
        if (self) self->SetTakesInput(true);
    });
}

void ButtonNextGame::OnClick() {
    // Nothing has been offered yet, or the list was empty.
    if (!_nextMiniGame) return;
    HubFeedback::PlaySound(TypeSound::SFX_Click);
    MiniGameSO* next = _nextMiniGame.get();
    if (auto* gm = GamePlayManager::I()) gm->LoadGame(next);
    HubServices::ShowInterstitial("Next_MiniGame_" + next->name());
}

}  // namespace MiniGames
