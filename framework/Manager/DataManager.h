#pragma once
#include <string>
#include <vector>

#include "framework/Manager/SaveData.h"
#include "framework/Manager/Singleton.h"

// Owns the player record: read once when the manager registers, changed in place
// by its users, written whole when the app is paused, loses focus or quits.
class DataManager : public Singleton<DataManager> {
public:
    ENGINE_TYPE_NAME("DataManager")
    static constexpr const char* KEYDATA = "KEY_DATA_101";
    // Where an unreadable record is kept aside before a new one replaces it.
    static constexpr const char* KEYDATA_DAMAGED = "KEY_DATA_101.damaged";

    // The live record (read from the store first if that has not happened yet).
    ::SaveData& SaveData();
    void SetSaveData(const ::SaveData& data);

    void Init();
    void Save();
    void SaveChat(int id, const std::string& message, bool isMine);
    bool GetDataChat(int id, std::vector<MessageData>& out);
    void DeleteData();

protected:
    void OnRegisterInstance() override { Init(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    ::SaveData _saveData;
    bool _loaded = false;
};
