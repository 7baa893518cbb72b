/*
 * Fills a catalogue cell from its config and the saved favourites, then turns button clicks into
 * the callbacks its owner has set. The favourite state is copied into the cell at Init, so a
 * removal has to update both the store and the copy.
 */
#include "hub/Catalogue/UIMiniGame.h"

#include "engine/core/GameObject.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Catalogue/PanelSelectMiniGames.h"
#include "hub/Catalogue/ThumbnailArt.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Scenes/HubUiKit.h"
#include "framework/UI/UIController.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool v) {
    if (go) go->SetActive(v);
}
}  // namespace

void UIMiniGame::Init(MiniGameSO* config) {
    _config.Reset(config);
    if (!config) return;
    _index = config->index;
    auto* games = MiniGamesConfig::I();
    _isFavorited = games && games->IsFavorited(config->gameName);
    // -1 stands for no favourite mark, as it does after a removal.
    _timeMarkFavorite = games ? games->GetTimeMarkedFavorite(config->gameName) : -1;
    if (_thumbnailImage) _thumbnailImage->sprite = ThumbnailArt::Picture(*config);
    if (_gameNameText) _gameNameText->text = HubUiKit::Upper(config->gameName);
    SetActive(_lockedObj, false);
    // The heart is the button itself, so a cell that is no favourite offers nothing to tap.
    if (_favorButton) _favorButton->gameObject()->SetActive(_isFavorited);
    SetActive(_newObj, config->isNew);
    SetActive(_hotObj, config->isHot);
}

void UIMiniGame::Start() {
    if (_button) _button->onClick.AddListener(this, &UIMiniGame::OnSelectClicked);
    if (_favorButton) _favorButton->onClick.AddListener(this, &UIMiniGame::OnFavorClicked);
}

void UIMiniGame::OnSelectClicked() {
    // The panel is hidden before the callback starts loading the game.
    if (auto* ui = UIController::I()) ui->Hide<PanelSelectMiniGames>();
    HubFeedback::PlayHaptic(HubFeedback::Haptic::LightImpact);
    if (onSelected) onSelected(_config.get());
}

void UIMiniGame::OnFavorClicked() {
    HubFeedback::Tap();
    if (auto* games = MiniGamesConfig::I(); games && _config) games->DeleteFavoriteGame(_config->gameName);
    if (_favorButton) _favorButton->gameObject()->SetActive(false);
    _isFavorited = false;
    _timeMarkFavorite = -1;
    // Comes last because the panel's handler sorts by TimeMarkFavorite, which must already be -1.
    if (onFavoriteChanged) onFavoriteChanged();
}
