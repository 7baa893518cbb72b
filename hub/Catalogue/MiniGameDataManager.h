/*
 * Keeps the skin assets and defaults, set from outside, apart from the player's saved state, which
 * changes only through the save methods. Skins are saved by id, so renaming an id orphans existing
 * saves.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "framework/Manager/Singleton.h"
#include "hub/Catalogue/SkinCharacterSO.h"
#include "hub/Catalogue/SkinEventChanelSO.h"

// Character skins (unlocked and selected per game) and the bridge game's instruments.
class MiniGameDataManager : public Singleton<MiniGameDataManager> {
public:
    ENGINE_TYPE_NAME("MiniGameDataManager")
    static constexpr const char* KEY_UNLOCKED = "user_unlocked_skins";
    // Stores the map from game index to skin id.
    static constexpr const char* KEY_SELECTED = "user_selected_skins";

    std::vector<engine::Ref<SkinCharacterSO>> _skinConfigs;
    // The instrument assets of the voice games (held, never read here).
    std::vector<engine::Ref<engine::Asset>> _instrumentConfigs;
    // Parallel to _defaultSkins: entry i of one belongs to entry i of the other.
    std::vector<int> _defaultGames;
    std::vector<std::string> _defaultSkins;
    // Optional; when unset, selections are saved without notice.
    engine::Ref<SkinEventChanelSO> _onSkinChanged;

    const std::vector<std::string>& UnlockedSkins() const { return _unlockedSkins; }
    const std::vector<engine::Ref<SkinCharacterSO>>& SkinCharacters() const { return _skinConfigs; }
    const std::vector<engine::Ref<engine::Asset>>& MusicInstruments() const { return _instrumentConfigs; }

    void SaveUnlockedSkin(const std::string& id);
    void SaveSelectSkin(int gameIndex, SkinCharacterSO* skin);
    bool IsSkinUnlocked(const std::string& id) const;
    // The returned asset belongs to _skinConfigs; check for null before using it.
    SkinCharacterSO* CurrentSkin(int gameIndex) const;

protected:
    void OnRegisterInstance() override;

private:
    // Ids in unlock order, without repeats added by SaveUnlockedSkin.
    std::vector<std::string> _unlockedSkins;
    std::map<int, std::string> _selectedSkin;
};
