/*
 * Holds one JSON object per file, loaded on first use and written back whole after a change. Open
 * shares one instance per path, so its callers see each other's changes. Methods that use _data
 * call EnsureLoaded first.
 */
#include "engine/persist/SaveStore.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/persist/AtomicFile.h"

namespace engine {

namespace {
// Each store lives on the heap, so references returned by Open last until ResetShared clears the
// map.
std::map<std::string, std::unique_ptr<SaveStore>>& Shared() {
    static std::map<std::string, std::unique_ptr<SaveStore>> m;
    return m;
}
}  // namespace

SaveStore::SaveStore(std::filesystem::path file) : _file(std::move(file)) {}

SaveStore& SaveStore::Open(const std::string& fileName) {
    std::filesystem::path dir = Engine::Current().config().dataDir;
    std::filesystem::path p = dir / fileName;
    auto& m = Shared();
    auto it = m.find(p.string());
    if (it != m.end()) return *it->second;
    auto s = std::make_unique<SaveStore>(p);
    SaveStore& ref = *s;
    m[p.string()] = std::move(s);
    return ref;
}

SaveStore& SaveStore::Default() { return Open("savestore.json"); }

void SaveStore::ResetShared() { Shared().clear(); }

void SaveStore::EnsureLoaded() {
    if (_loaded) return;
    // Set before reading, so a missing or damaged file is not tried again until Reload.
    _loaded = true;
    _data = nlohmann::json::object();
    auto text = AtomicFile::Read(_file);
    if (!text) return;  // no file yet: empty store
    try {
        auto j = nlohmann::json::parse(*text);
        // Valid JSON such as [1, 2] is handled like a parse error, since keys need an object.
        if (!j.is_object()) throw std::runtime_error("not an object");
        _data = std::move(j);
    } catch (const std::exception& ex) {
        // Moving the file away now keeps the next Persist from overwriting it.
        auto aside = AtomicFile::MoveAside(_file);
        Debug::LogWarning("SaveStore: " + _file.filename().string() + " is damaged (" + ex.what() +
                          "); kept as " + aside.filename().string() + ", starting empty");
        _data = nlohmann::json::object();
    }
}

void SaveStore::Reload() {
    _loaded = false;
    EnsureLoaded();
}

void SaveStore::Persist() { Sync(); }

bool SaveStore::Sync() {
    // Without this load, syncing an untouched store would replace its file with an empty object.
    EnsureLoaded();
    return AtomicFile::Write(_file, _data.dump());
}

bool SaveStore::KeyExists(const std::string& key) const {
    const_cast<SaveStore*>(this)->EnsureLoaded();
    return _data.contains(key);
}

void SaveStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // Deleting a missing key causes no write.
    if (_data.erase(key) > 0) Persist();
}

void SaveStore::DeleteAll() {
    EnsureLoaded();
    _data = nlohmann::json::object();
    Persist();
}

std::vector<std::string> SaveStore::GetKeys() const {
    const_cast<SaveStore*>(this)->EnsureLoaded();
    std::vector<std::string> out;
    // nlohmann::json keeps object keys sorted, so the list is in key order, not insertion order.
    for (auto& [k, v] : _data.items()) out.push_back(k);
    return out;
}

}  // namespace engine
