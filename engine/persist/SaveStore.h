#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/persist/DateTime.h"

namespace engine {

// A typed key-value store in one JSON file. Values of any JSON-serialisable type
// (numbers, texts, records with to_json/from_json, lists, maps, DateTime) are kept
// under string keys. Every change is written at once, atomically. A file that
// cannot be read is moved aside as "<name>.corrupt" with a warning and the store
// starts empty.
class SaveStore {
public:
    explicit SaveStore(std::filesystem::path file);

    // The default store ("savestore.json") in the current context's data folder.
    static SaveStore& Default();
    // A named store file in the data folder (shared instance per path).
    static SaveStore& Open(const std::string& fileName);
    // Forgets the shared instances (tests start from the files again).
    static void ResetShared();

    template <class T>
    void Save(const std::string& key, const T& value) {
        EnsureLoaded();
        try {
            _data[key] = nlohmann::json(value);
        } catch (const std::exception& ex) {
            Debug::LogError("SaveStore: value for '" + key + "' cannot be stored: " + ex.what());
            return;
        }
        Persist();
    }

    // The stored value, or def when the key is missing or holds another type.
    template <class T>
    T Load(const std::string& key, const T& def) const {
        auto v = TryLoad<T>(key);
        return v ? *v : def;
    }
    template <class T>
    std::optional<T> TryLoad(const std::string& key) const {
        const_cast<SaveStore*>(this)->EnsureLoaded();
        auto it = _data.find(key);
        if (it == _data.end()) return std::nullopt;
        try {
            return it->get<T>();
        } catch (const std::exception& ex) {
            Debug::LogWarning("SaveStore: '" + key + "' could not be read as the expected type: " + ex.what());
            return std::nullopt;
        }
    }

    bool KeyExists(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::vector<std::string> GetKeys() const;
    const std::filesystem::path& path() const { return _file; }
    // Writes the current content (normally automatic).
    bool Sync();
    // Reads the file again (drops unsaved state).
    void Reload();

private:
    void EnsureLoaded();
    void Persist();

    std::filesystem::path _file;
    nlohmann::json _data = nlohmann::json::object();
    bool _loaded = false;
};

}  // namespace engine
