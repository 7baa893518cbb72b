/*
 * Converts the player record and its chats to and from JSON. nlohmann::json finds these overloads
 * by argument type, so writing or reading a SaveData also converts the nested ChatData and
 * MessageData values. Writing emits every field, while reading goes field by field and tolerates
 * absent keys.
 */
#include "framework/Manager/SaveData.h"

namespace {
// Leaves out untouched when the key is absent, so the caller's defaults survive; a present value
// of the wrong type throws from get.
template <class T>
void ReadField(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it != j.end()) out = it->template get<T>();
}
}  // namespace

void to_json(nlohmann::json& j, const MessageData& m) { j = {{"message", m.message}, {"isMine", m.isMine}}; }
void from_json(const nlohmann::json& j, MessageData& m) {
    ReadField(j, "message", m.message);
    ReadField(j, "isMine", m.isMine);
}

void to_json(nlohmann::json& j, const ChatData& c) { j = {{"MsgDatas", c.MsgDatas}, {"LastTimeChat", c.LastTimeChat}}; }
void from_json(const nlohmann::json& j, ChatData& c) {
    ReadField(j, "MsgDatas", c.MsgDatas);
    ReadField(j, "LastTimeChat", c.LastTimeChat);
}

void to_json(nlohmann::json& j, const SaveData& s) {
    nlohmann::json chats = nlohmann::json::object();
    // JSON object keys are strings, so the chat with id 7 is stored under "7" and turned back into
    // 7 by std::stoi on reading.
    for (auto& [id, chat] : s.ChatDataDict) chats[std::to_string(id)] = chat;
    j = {{"Level", s.Level},
         {"Coin", s.Coin},
         {"IsHaptic", s.IsHaptic},
         {"IsFlash", s.IsFlash},
         {"MusicVolume", s.MusicVolume},
         {"SoundVolume", s.SoundVolume},
         {"MasterVolume", s.MasterVolume},
         {"ChatDataDict", chats},
         {"FavoriteGames", s.FavoriteGames},
         {"UnlockedSkins", s.UnlockedSkins}};
}

void from_json(const nlohmann::json& j, SaveData& s) {
    // Without this check an array or a number would pass as a record with no fields, because find
    // on a non-object just returns end().
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the player record is not an object", &j);
    ReadField(j, "Level", s.Level);
    ReadField(j, "Coin", s.Coin);
    ReadField(j, "IsHaptic", s.IsHaptic);
    ReadField(j, "IsFlash", s.IsFlash);
    ReadField(j, "MusicVolume", s.MusicVolume);
    ReadField(j, "SoundVolume", s.SoundVolume);
    ReadField(j, "MasterVolume", s.MasterVolume);
    ReadField(j, "FavoriteGames", s.FavoriteGames);
    ReadField(j, "UnlockedSkins", s.UnlockedSkins);
    // Chats are replaced, not merged: the map is emptied even when the key is absent, unlike the
    // fields above, which then keep what s held.
    s.ChatDataDict.clear();
    if (auto it = j.find("ChatDataDict"); it != j.end()) {
        for (auto& [id, chat] : it->items()) s.ChatDataDict[std::stoi(id)] = chat.get<ChatData>();
    }
}
