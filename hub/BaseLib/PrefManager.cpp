/*
 * Forwards each call to PlayerPrefs, converting the two types that are kept in another form: longs
 * as strings and bools as ints. A key must be read back with the getter that matches its setter.
 */
#include "hub/BaseLib/PrefManager.h"

#include <charconv>

#include "engine/persist/PlayerPrefs.h"

using engine::PlayerPrefs;

void PrefManager::SetInt(const std::string& key, int val) { PlayerPrefs::SetInt(key, val); }
int PrefManager::GetInt(const std::string& key, int defVal) { return PlayerPrefs::GetInt(key, defVal); }
void PrefManager::SetFloat(const std::string& key, float val) { PlayerPrefs::SetFloat(key, val); }
float PrefManager::GetFloat(const std::string& key, float defVal) { return PlayerPrefs::GetFloat(key, defVal); }
void PrefManager::SetString(const std::string& key, const std::string& val) { PlayerPrefs::SetString(key, val); }
std::string PrefManager::GetString(const std::string& key, const std::string& def) {
    return PlayerPrefs::GetString(key, def);
}

void PrefManager::SetLong(const std::string& key, int64_t val) { PlayerPrefs::SetString(key, std::to_string(val)); }

// The default takes the same path as a stored value: it is turned into text and parsed back, so a
// missing key returns it unchanged.
int64_t PrefManager::GetLong(const std::string& key, int64_t val) {
    std::string text = PlayerPrefs::GetString(key, std::to_string(val));
    int64_t out = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text has to be one number in range: "12a", an empty text and an overflowing value
    // give 0, not the caller's default.
    if (ec != std::errc() || ptr != end) return 0;
    return out;
}

void PrefManager::SetBool(const std::string& key, bool val) { PlayerPrefs::SetInt(key, val ? 1 : 0); }
bool PrefManager::GetBool(const std::string& key, bool def) { return PlayerPrefs::GetInt(key, def ? 1 : 0) == 1; }
bool PrefManager::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }
// Empties the whole store, including keys that were written without this class.
void PrefManager::Clear() { PlayerPrefs::DeleteAll(); }
