#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "framework/Manager/MiniGameSO.h"
#include "framework/Manager/Singleton.h"

// The list of mini-games, the favourites with the time each was marked, and the
// remote display order.
class MiniGamesConfig : public Singleton<MiniGamesConfig> {
public:
    ENGINE_TYPE_NAME("MiniGamesConfig")
    static constexpr const char* KEY_FAVORITES = "user_favorite_games";
    static constexpr const char* kFolder = "MiniGameSO";

    std::vector<engine::Ref<MiniGameSO>> MiniGames;
    std::map<std::string, int64_t> FavoriteGames;
    std::vector<int> IndexLevels;
    engine::Ref<VoidEventChannelSO> _onFavoriteGamesChanged;

    bool IsFavorited(const std::string& gameName) const;
    int64_t GetTimeMarkedFavorite(const std::string& gameName) const;
    void SaveFavoriteGame(const std::string& gameName);
    void DeleteFavoriteGame(const std::string& gameName);
    MiniGameSO* FindByName(const std::string& gameName) const;

    // The remote order: a JSON list of integers (or a text holding one). Anything
    // else, or an empty value, is an empty order with a warning.
    static std::vector<int> ParseIndexLevels(const nlohmann::json& remote);

    // Reads the records, the favourites and the remote order again.
    void Load();

protected:
    void OnRegisterInstance() override { Load(); }
};
