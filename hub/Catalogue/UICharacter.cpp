/*
 * Fills a skin cell from its config and reports a tap together with the lock state read at Init.
 */
#include "hub/Catalogue/UICharacter.h"

#include "engine/core/GameObject.h"
#include "hub/Catalogue/MiniGameDataManager.h"

void UICharacter::Init(SkinCharacterSO* config) {
    _config.Reset(config);
    if (!config) return;
    if (_characterImage) _characterImage->sprite = config->icon;
    auto* data = MiniGameDataManager::I();
    // Without a data manager the skin counts as locked and the badge shows.
    _isUnlocked = data && data->IsSkinUnlocked(config->id);
    if (_ads) _ads->SetActive(!_isUnlocked);
}

void UICharacter::Start() {
    if (_button) _button->onClick.AddListener(this, &UICharacter::OnClicked);
}

void UICharacter::OnClicked() {
    if (onSelected) onSelected(_config.get(), _isUnlocked);
}
