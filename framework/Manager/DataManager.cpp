/*
 * Holds the record in memory and copies it to and from the store as a whole. Changes made through
 * the reference or SaveChat reach the store only at the next Save.
 */
#include "framework/Manager/DataManager.h"

#include "engine/core/Debug.h"
#include "engine/persist/SaveStore.h"

::SaveData& DataManager::SaveData() {
    if (!_loaded) Init();
    return _saveData;
}

void DataManager::SetSaveData(const ::SaveData& data) {
    _saveData = data;
    // Marks the record as loaded, or the next SaveData call would run Init and overwrite it with
    // the stored one.
    _loaded = true;
}

void DataManager::Init() {
    auto& store = engine::SaveStore::Default();
    _loaded = true;
    if (!store.KeyExists(KEYDATA)) {
        _saveData = ::SaveData{};
        Save();
        return;
    }
    if (auto stored = store.TryLoad<::SaveData>(KEYDATA)) {
        _saveData = std::move(*stored);
        return;
    }
    // The game always needs a record: keep the unreadable one aside and start anew.
    engine::Debug::LogWarning("The stored player record could not be read; a new record replaces it");
    // Must come before Save, which overwrites the same key. If even the raw JSON cannot be read,
    // nothing is set aside.
    if (auto raw = store.TryLoad<nlohmann::json>(KEYDATA)) store.Save(KEYDATA_DAMAGED, *raw);
    _saveData = ::SaveData{};
    Save();
}

void DataManager::Save() { engine::SaveStore::Default().Save(KEYDATA, _saveData); }

void DataManager::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without a quit call, so the record is written now.
    if (paused) Save();
}

void DataManager::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

void DataManager::OnApplicationQuit() { Save(); }

void DataManager::SaveChat(int id, const std::string& message, bool isMine) {
    auto& chat = SaveData().ChatDataDict[id];
    chat.MsgDatas.emplace_back(message, isMine);
    chat.LastTimeChat = engine::DateTime::Now();
}

bool DataManager::GetDataChat(int id, std::vector<MessageData>& out) {
    auto& dict = SaveData().ChatDataDict;
    auto it = dict.find(id);
    if (it == dict.end()) return false;
    // Hands out a copy, so edits to it do not touch the record; for an unknown id the caller's
    // vector stays as it was.
    out = it->second.MsgDatas;
    return true;
}

void DataManager::DeleteData() { engine::SaveStore::Default().DeleteKey(KEYDATA); }
