/*
 * Fills a mini-game's start menu and turns its buttons into manager calls, stored favourites and
 * events. Init does the filling when the game-ready channel is raised, because the current game is
 * read from the manager at that moment. The favourite toggle works on the _currentGame and
 * _isFavorited that Init stored. Back and mode selection switch the canvas group off, and
 * EnableClick has to switch it on again before the menu can be used further.
 */
#include "hub/Panels/PanelMenu.h"

#include "framework/Manager/GamePlayManager.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Scenes/HubUiKit.h"
#include "hub/Services/HubServices.h"

void PanelMenu::OnEnabled() {
    if (_onGameReady) _onGameReady->OnEventRaised.Add(static_cast<PanelMenu*>(this), &PanelMenu::Init);
}

void PanelMenu::OnDisabled() {
    // Must name the same object and method as the Add in OnEnabled, or the subscription would
    // outlive the enabled state.
    if (_onGameReady) _onGameReady->OnEventRaised.Remove(static_cast<PanelMenu*>(this), &PanelMenu::Init);
}

void PanelMenu::OnStart() {
    if (_backButton) _backButton->onClick.AddListener(this, &PanelMenu::OnBackClicked);
    if (_favoriteButton) _favoriteButton->onClick.AddListener(this, &PanelMenu::OnFavoriteClicked);
}

// Takes the current game from the manager and shows its name and favourite state. With no current
// game it returns early and leaves the text and the heart as they were.
void PanelMenu::Init() {
    auto* gm = GamePlayManager::I();
    _currentGame.Reset(gm ? gm->CurrentGame() : nullptr);
    if (!_currentGame) return;
    if (_gameNameText) _gameNameText->text = HubUiKit::Upper(_currentGame->gameName);
    auto* games = MiniGamesConfig::I();
    _isFavorited = games && games->IsFavorited(_currentGame->gameName);
    ShowFavorite();
}

void PanelMenu::ShowFavorite() {
    // The array holds the favourite sprite first, so true maps to index 0 and false to index 1.
    if (_favoriteImage) _favoriteImage->sprite = _favoriteSprites[_isFavorited ? 0 : 1];
}

void PanelMenu::OnBackClicked() {
    HubFeedback::Tap();
    if (auto* gm = GamePlayManager::I()) gm->QuitGame(true);
    // Blocks further taps while the quit is under way; the button would otherwise accept a second
    // press.
    if (_canvasGroup) _canvasGroup->interactable = false;
    HubServices::ButtonClick("PanelMenu_Back");
    HubServices::ShowInterstitial("PanelMenu_Back");
}

void PanelMenu::OnFavoriteClicked() {
    HubFeedback::Tap();
    HubServices::ButtonClick("PanelMenu_Favorite");
    if (auto* games = MiniGamesConfig::I(); games && _currentGame) {
        // The flag still holds the state before the tap here, so true means remove and false means
        // save. It is flipped afterwards, and the image follows the new value.
        if (_isFavorited)
            games->DeleteFavoriteGame(_currentGame->gameName);
        else
            games->SaveFavoriteGame(_currentGame->gameName);
    }
    _isFavorited = !_isFavorited;
    ShowFavorite();
}

// Maps a game index and mode number to the name used in the event. Game 2 with mode 1 gives
// "Voice", and there any mode other than 0 or 1 gives "Karaoke". An index not listed gives an
// empty string, which the caller takes as "send no mode event".
std::string PanelMenu::ModeName(int gameIndex, int mode) {
    switch (gameIndex) {
        case 1: return mode == 0 ? "Tap_And_Hold" : "Voice";
        case 2: return mode == 0 ? "Tap_And_Hold" : mode == 1 ? "Voice" : "Karaoke";
        case 4: return mode == 0 ? "Daydream" : "Nightmare";
        case 8: return mode == 0 ? "Tap_And_Hold" : mode == 1 ? "Endless" : "Voice";
        default: return "";
    }
}

void PanelMenu::OnSelectGameModeClicked(int mode) {
    HubFeedback::Tap();
    // Input goes off before the manager is told, so a quick second tap cannot select another mode.
    if (_canvasGroup) _canvasGroup->interactable = false;
    HubServices::ButtonClick("PanelMenu_SelectMode");
    if (_currentGame) {
        std::string modeName = ModeName(_currentGame->index, mode);
        if (!modeName.empty())
            HubServices::LogEvent(HubServices::EventValue(_currentGame->gameName) + "_SelectMode", "GameMode",
                                  modeName);
    }
    if (auto* gm = GamePlayManager::I()) gm->SelectGameMode(mode);
    HubServices::ShowInterstitial("PanelMenu_Select_Mode");
}

void PanelMenu::EnableClick(bool enabled) {
    if (_canvasGroup) _canvasGroup->interactable = enabled;
}

void PanelMenu::Show(std::function<void()> callBack) {
    PanelBase::Show(std::move(callBack));
    HubServices::Get().ShowBanner();
}
