/*
 * Maps relative resource paths to files under the current engine's Resources folder and reads them
 * from disk on every call. Paths are checked before any file is touched, and failures come back as
 * an empty result. Caching happens in Load, which builds on LoadJson.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

std::filesystem::path Resources::Root() { return Engine::Current().config().assetsDir / "Resources"; }

namespace {
bool SafeRelative(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    // Compares whole path parts: "a/../b" is refused, "a..b" is accepted.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!SafeRelative(path)) {
        Debug::LogWarning("Resource path '" + path + "' is not a plain relative path");
        return std::nullopt;
    }
    std::filesystem::path file = Root() / path;
    // "notes" opens notes.txt, while "notes.csv" keeps its own extension.
    if (!file.has_extension()) file += ".txt";
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    if (!SafeRelative(path)) {
        Debug::LogWarning("Resource path '" + path + "' is not a plain relative path");
        return std::nullopt;
    }
    // Appended to the text, so a dotted name such as "v1.2" becomes "v1.2.json".
    std::filesystem::path file = Root() / (path + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning("Resource '" + path + "' not found");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& ex) {
        Debug::LogWarning("Resource '" + path + "' is damaged: " + ex.what());
        return std::nullopt;
    }
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> out;
    if (!SafeRelative(folder)) return out;
    std::error_code ec;
    std::filesystem::path dir = Root() / folder;
    // With ec, a missing folder yields an empty list instead of an exception.
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        // items/sword.json is listed as "items/sword", the form LoadJson expects.
        out.push_back((std::filesystem::path(folder) / e.path().stem()).generic_string());
    }
    // Directory iteration order is unspecified; sorting makes results repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
