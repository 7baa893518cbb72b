/*
 * Loads the skin state from the save store when the singleton registers, then writes each change
 * back at once. Lookups work on the copies in memory.
 */
#include "hub/Catalogue/MiniGameDataManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/persist/SaveStore.h"

void MiniGameDataManager::OnRegisterInstance() {
    auto& store = engine::SaveStore::Default();
    _unlockedSkins = store.Load<std::vector<std::string>>(KEY_UNLOCKED, _defaultSkins);
    _selectedSkin = store.Load<std::map<int, std::string>>(KEY_SELECTED, {});
    // First run: games and skins are paired by index, and surplus entries of the longer list are
    // ignored. An existing selection is never topped up with new defaults.
    if (_selectedSkin.empty()) {
        size_t n = std::min(_defaultGames.size(), _defaultSkins.size());
        for (size_t i = 0; i < n; ++i) _selectedSkin[_defaultGames[i]] = _defaultSkins[i];
        store.Save(KEY_SELECTED, _selectedSkin);
    }
}

void MiniGameDataManager::SaveUnlockedSkin(const std::string& id) {
    if (IsSkinUnlocked(id)) {
        engine::Debug::LogError("Skin " + id + " has been unlocked!");
        return;
    }
    _unlockedSkins.push_back(id);
    engine::SaveStore::Default().Save(KEY_UNLOCKED, _unlockedSkins);
}

void MiniGameDataManager::SaveSelectSkin(int gameIndex, SkinCharacterSO* skin) {
    if (!skin) return;
    _selectedSkin[gameIndex] = skin->id;
    engine::SaveStore::Default().Save(KEY_SELECTED, _selectedSkin);
    // Raised after the save, so listeners that ask for the current skin already get the new one.
    if (_onSkinChanged) _onSkinChanged->RaiseEvent(skin);
}

bool MiniGameDataManager::IsSkinUnlocked(const std::string& id) const {
    return std::find(_unlockedSkins.begin(), _unlockedSkins.end(), id) != _unlockedSkins.end();
}

SkinCharacterSO* MiniGameDataManager::CurrentSkin(int gameIndex) const {
    auto it = _selectedSkin.find(gameIndex);
    // Null means either that nothing is selected for this game or that the saved id matches no
    // configured skin.
    if (it == _selectedSkin.end()) return nullptr;
    for (auto& s : _skinConfigs)
        if (s && s->id == it->second) return s.get();
    return nullptr;
}
