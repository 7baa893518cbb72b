#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/persist/DateTime.h"

// One chat message.
struct MessageData {
    std::string message;
    bool isMine = true;
    MessageData() = default;
    MessageData(std::string m, bool mine) : message(std::move(m)), isMine(mine) {}
};

// The messages of one conversation and the time of the last one (UTC).
struct ChatData {
    std::vector<MessageData> MsgDatas;
    engine::DateTime LastTimeChat = engine::DateTime::Now();
};

// The player record, stored whole: settings, counters and lists.
struct SaveData {
    int Level = 0;
    int64_t Coin = 0;
    bool IsHaptic = true;
    bool IsFlash = true;
    float MusicVolume = 1.0f;
    float SoundVolume = 1.0f;
    float MasterVolume = 1.0f;
    std::map<int, ChatData> ChatDataDict;
    std::vector<std::string> FavoriteGames;
    std::vector<std::string> UnlockedSkins{"skin_01"};
};

void to_json(nlohmann::json& j, const MessageData& m);
void from_json(const nlohmann::json& j, MessageData& m);
void to_json(nlohmann::json& j, const ChatData& c);
void from_json(const nlohmann::json& j, ChatData& c);
// Fields by name; a missing field keeps its new-record value, a field of the wrong type throws.
void to_json(nlohmann::json& j, const SaveData& s);
void from_json(const nlohmann::json& j, SaveData& s);
