#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Debug.h"

namespace engine {

// Data assets loaded by path from assets/Resources (JSON files, path without ".json").
class Resources {
public:
    static std::filesystem::path Root();
    // The parsed JSON of a resource, or nothing (with a warning) when missing or damaged.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    // A text resource (any extension given in the path, or ".txt").
    static std::optional<std::string> LoadText(const std::string& path);
    // Resource paths (without extension) of the JSON files directly in a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);

    template <class T>
    static T* Load(const std::string& path) {
        auto& reg = Engine::Current().assets();
        if (T* a = reg.Find<T>("res:" + path)) return a;
        auto j = LoadJson(path);
        if (!j) return nullptr;
        auto a = std::make_unique<T>();
        a->set_name(std::filesystem::path(path).filename().string());
        try {
            a->Read(*j);
        } catch (const std::exception& ex) {
            Debug::LogWarning("Resource '" + path + "' could not be read: " + ex.what());
            return nullptr;
        }
        return reg.Add<T>("res:" + path, std::move(a));
    }

    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (auto& p : List(folder))
            if (T* a = Load<T>(p)) out.push_back(a);
        return out;
    }
};

}  // namespace engine
