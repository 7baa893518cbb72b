/*
 * Keeps the favourite toggle of a mini-game in step with the list in MiniGamesConfig. The toggle
 * is read from the config once at start; from then on a button click writes its state back under
 * the game's name.
 */
#include "hub/Hud/FavouriteButton.h"

#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Common/HubFeedback.h"

namespace MiniGames {

void FavouriteButton::OnStart() {
    GameBehaviour::OnStart();
    auto* config = MiniGamesConfig::I();
    if (!config) return;
    if (_favoriteToggle && _currentGame) _favoriteToggle->set_isOn(config->IsFavorited(_currentGame->gameName));
    if (_favoriteBtn) _favoriteBtn->onClick.AddListener(this, &FavouriteButton::OnFavoriteClicked);
}

void FavouriteButton::OnDestroy() {
    if (_favoriteBtn) _favoriteBtn->onClick.RemoveListener(this, &FavouriteButton::OnFavoriteClicked);
}

void FavouriteButton::OnFavoriteClicked() {
    HubFeedback::Tap();
    auto* config = MiniGamesConfig::I();
    if (!config || !_currentGame || !_favoriteToggle) return;
    const std::string& name = _currentGame->gameName;
    // The toggle's state at this moment decides: on stores the game, off removes it.
    if (_favoriteToggle->isOn()) {
        config->SaveFavoriteGame(name);
    } else {
        config->DeleteFavoriteGame(name);
    }
}

}  // namespace MiniGames
