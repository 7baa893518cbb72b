/*
 * Connects the play and favourite buttons to their handlers and keeps the heart in step with the
 * saved favourites. OnStart reads the saved state once; from then on _isFavorited is flipped
 * locally and ShowFavorite redraws from it. Microphone requests pass on to the running level
 * controller.
 */
#include "games/voice/SoundChallenge/PanelGameplaySC.h"

#include <string>

#include "engine/core/GameObject.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Core/LevelController.h"
#include "hub/Services/HubServices.h"
#include "games/voice/SoundChallenge/SoundChallenge.h"

namespace MiniGames::SoundChallenge {

void PanelGameplaySC::OnStart() {
    PanelGameplay::OnStart();
    // The cast gives null when the current level controller is missing or of another type; the
    // play button then only gives its tap feedback.
    _controller.Reset(dynamic_cast<SoundChallenge*>(LevelController::I()));
    auto* config = MiniGamesConfig::I();
    _isFavorited = config && _currentGame && config->IsFavorited(_currentGame->gameName);
    ShowFavorite(_isFavorited);
    if (_playButton) _playButton->onClick.AddListener(this, &PanelGameplaySC::OnPlayClicked);
    if (_favoriteButton) _favoriteButton->onClick.AddListener(this, &PanelGameplaySC::OnFavoriteClicked);
}

void PanelGameplaySC::OnPlayClicked() {
    HubFeedback::Tap();
    if (_controller) _controller->RequestMicrophone();
}

void PanelGameplaySC::ShowFavorite(bool favourite) {
    if (_favoriteImage) _favoriteImage->sprite = _favoriteSprites[favourite ? 0 : 1];
}

void PanelGameplaySC::OnFavoriteClicked() {
    HubFeedback::Tap();
    HubServices::ButtonClick("PanelGameplaySoundChallenge_Favorite");
    auto* config = MiniGamesConfig::I();
    if (config && _currentGame) {
        // _isFavorited still holds the state from before the tap, so true means remove.
        if (_isFavorited)
            config->DeleteFavoriteGame(_currentGame->gameName);
        else
            config->SaveFavoriteGame(_currentGame->gameName);
    }
    _isFavorited = !_isFavorited;
    ShowFavorite(_isFavorited);
}

void PanelGameplaySC::UpdateLevelText(int level) {
    if (_levelText) _levelText->text = "Level " + std::to_string(level);
}

void PanelGameplaySC::HideButtonPlay() {
    if (_playButton) _playButton->gameObject()->SetActive(false);
}

}  // namespace MiniGames::SoundChallenge
