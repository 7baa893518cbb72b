/*
 * Maps typed preference calls onto one shared SaveStore. Setters write the file at once through
 * the store, while the number and text getters load raw JSON and check its type themselves, so a
 * mismatch gives the default without the store's warning.
 */
#include "engine/persist/PlayerPrefs.h"

#include "engine/persist/SaveStore.h"

namespace engine {

namespace {
// Looked up on each call, so a changed data folder or a ResetShared takes effect.
SaveStore& Store() { return SaveStore::Open("prefs.json"); }
}  // namespace

void PlayerPrefs::SetInt(const std::string& k, int v) { Store().Save(k, v); }
int PlayerPrefs::GetInt(const std::string& k, int def) {
    auto v = Store().TryLoad<nlohmann::json>(k);
    if (!v || !v->is_number()) return def;
    // A stored 2.9 is cut to 2.
    return v->is_number_integer() ? v->get<int>() : static_cast<int>(v->get<double>());
}
void PlayerPrefs::SetFloat(const std::string& k, float v) { Store().Save(k, v); }
float PlayerPrefs::GetFloat(const std::string& k, float def) {
    auto v = Store().TryLoad<nlohmann::json>(k);
    if (!v || !v->is_number()) return def;
    return v->get<float>();
}
void PlayerPrefs::SetString(const std::string& k, const std::string& v) { Store().Save(k, v); }
std::string PlayerPrefs::GetString(const std::string& k, const std::string& def) {
    auto v = Store().TryLoad<nlohmann::json>(k);
    if (!v || !v->is_string()) return def;
    return v->get<std::string>();
}
bool PlayerPrefs::HasKey(const std::string& k) { return Store().KeyExists(k); }
void PlayerPrefs::DeleteKey(const std::string& k) { Store().DeleteKey(k); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// Rewrites the whole file, although the setters have already written their changes.
void PlayerPrefs::Save() { Store().Sync(); }

}  // namespace engine
