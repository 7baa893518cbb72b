#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

// Appends one JSON object per line to a file in the data folder.
class JsonLinesFile {
public:
    static void Append(const std::string& fileName, const nlohmann::json& line);
    // Every line of the file (tests and tools read what was written).
    static std::vector<nlohmann::json> ReadAll(const std::string& fileName);
};

}  // namespace sdk
