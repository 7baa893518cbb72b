/*
 * Keeps JSON values as text lines in a file under the engine's data folder. Append opens the file
 * anew on each call, so no handle is shared, and ReadAll returns the lines in file order.
 */
#include "services/sdk/JsonLinesFile.h"

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/persist/DateTime.h"

namespace sdk {

namespace {
std::filesystem::path PathOf(const std::string& fileName) {
    return engine::Engine::Current().config().dataDir / fileName;
}
}  // namespace

void JsonLinesFile::Append(const std::string& fileName, const nlohmann::json& line) {
    nlohmann::json out = line;
    // A "time" supplied by the caller is kept.
    if (!out.contains("time")) out["time"] = engine::DateTime::Now().ToIso();
    std::ofstream f(PathOf(fileName), std::ios::app);
    if (!f) {
        engine::Debug::LogWarning("Could not write " + fileName);
        return;
    }
    // dump() without an indent escapes line breaks inside strings, so one value stays on one line,
    // as ReadAll needs.
    f << out.dump() << '\n';
}

std::vector<nlohmann::json> JsonLinesFile::ReadAll(const std::string& fileName) {
    std::vector<nlohmann::json> out;
    // A missing file ends the loop at once and gives an empty vector.
    std::ifstream f(PathOf(fileName));
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty()) continue;
        try {
            out.push_back(nlohmann::json::parse(line));
        } catch (const std::exception&) {
        }
    }
    return out;
}

}  // namespace sdk
