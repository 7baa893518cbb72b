/*
 * Gathers the catalogue's three sources: game records from resources, favourites from the save
 * store and the display order from the remote service. Favourite changes are saved first and
 * announced afterwards, so listeners see the stored state.
 */
#include "hub/Catalogue/MiniGamesConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/persist/SaveStore.h"
#include "hub/Services/HubServices.h"
#include "hub/VarnelLib/TimeHelper.h"

void MiniGamesConfig::Load() {
    // Cleared so that loading again does not list each game twice.
    MiniGames.clear();
    for (MiniGameSO* so : engine::Resources::LoadAll<MiniGameSO>(kFolder)) MiniGames.emplace_back(so);
    FavoriteGames = engine::SaveStore::Default().Load<std::map<std::string, int64_t>>(KEY_FAVORITES, {});
    nlohmann::json remote;
    // A failed fetch must not stop the catalogue from loading: remote stays null, and the parser
    // turns that into an empty order.
    try {
        remote = HubServices::Get().GetRemoteValue(HubServices::kListLevelIndex);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Remote order unavailable: ") + ex.what());
    }
    IndexLevels = ParseIndexLevels(remote);
}

std::vector<int> MiniGamesConfig::ParseIndexLevels(const nlohmann::json& remote) {
    nlohmann::json list = remote;
    if (remote.is_string()) {
        const std::string& text = remote.get_ref<const std::string&>();
        // With exceptions off, malformed text gives a discarded value, which fails the array check
        // below.
        list = nlohmann::json::parse(text, nullptr, false);
    }
    std::vector<int> out;
    bool valid = list.is_array() && !list.empty();
    if (valid) {
        for (const auto& v : list) {
            // One bad element rejects the whole list: [3, 1] and the text "[3, 1]" both give 3, 1,
            // while [3, 1.0] gives an empty order, even though 3 was already collected.
            if (!v.is_number_integer()) {
                valid = false;
                break;
            }
            out.push_back(v.get<int>());
        }
    }
    if (!valid) {
        engine::Debug::LogWarning("list_level_index is empty or not a list of integers: the catalogue keeps its load order");
        return {};
    }
    return out;
}

bool MiniGamesConfig::IsFavorited(const std::string& gameName) const { return FavoriteGames.count(gameName) > 0; }

int64_t MiniGamesConfig::GetTimeMarkedFavorite(const std::string& gameName) const {
    auto it = FavoriteGames.find(gameName);
    return it == FavoriteGames.end() ? -1 : it->second;
}

void MiniGamesConfig::SaveFavoriteGame(const std::string& gameName) {
    // Logged before the duplicate check, so marking a game again is still reported.
    HubServices::LogEvent("Game_Favorite", "GameName", HubServices::EventValue(gameName));
    if (FavoriteGames.count(gameName)) {
        engine::Debug::LogWarning("Game " + gameName + " has been added!");
        // Returning here keeps the time of the first mark, and with it the game's place among the
        // favourites.
        return;
    }
    FavoriteGames[gameName] = Varnel::TimeHelper::UnixTimeNow();
    engine::SaveStore::Default().Save(KEY_FAVORITES, FavoriteGames);
    if (_onFavoriteGamesChanged) _onFavoriteGamesChanged->RaiseEvent();
}

void MiniGamesConfig::DeleteFavoriteGame(const std::string& gameName) {
    // erase returns the number of removed entries, so 0 means the game was not a favourite, and
    // nothing is saved or announced.
    if (!FavoriteGames.erase(gameName)) {
        engine::Debug::LogWarning("Game " + gameName + " has not been added yet!");
        return;
    }
    engine::SaveStore::Default().Save(KEY_FAVORITES, FavoriteGames);
    if (_onFavoriteGamesChanged) _onFavoriteGamesChanged->RaiseEvent();
}

// Compares the exact, case-sensitive name and returns the first match in load order, or null.
MiniGameSO* MiniGamesConfig::FindByName(const std::string& gameName) const {
    for (auto& g : MiniGames)
        if (g && g->gameName == gameName) return g.get();
    return nullptr;
}
