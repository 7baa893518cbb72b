/*
 * Converts levels to and from JSON through the to_json and from_json functions that nlohmann::json
 * finds by argument type, which also lets it convert vectors of these records. Missing keys are
 * tolerated when reading.
 */
#include "games/puzzle/WaterSort/LevelData.h"

#include <cstdio>

namespace MiniGames::WaterSort {

std::string ColorToHex(const engine::Color& c) {
    uint32_t v = c.ToRGBA32();
    char buf[16];
    // The lowest byte is alpha; when opaque it is shifted out, so 0xFF8000FF becomes "#FF8000".
    if ((v & 0xFF) == 0xFF)
        std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(v >> 8));
    else
        std::snprintf(buf, sizeof buf, "#%08X", static_cast<unsigned>(v));
    return buf;
}

void to_json(nlohmann::json& j, const BottleData& b) {
    auto colors = nlohmann::json::array();
    for (auto& c : b.colors) colors.push_back(ColorToHex(c));
    j = nlohmann::json{{"colors", colors}};
}

void from_json(const nlohmann::json& j, BottleData& b) {
    b.colors.clear();
    // A record without colours reads as an empty bottle.
    if (!j.contains("colors")) return;
    for (auto& c : j.at("colors")) b.colors.push_back(engine::Color::FromHex(c.get<std::string>()));
}

void to_json(nlohmann::json& j, const LevelData& l) {
    j = nlohmann::json{{"debugIndex", l.debugIndex}, {"time", l.time}, {"bottleDatas", l.bottleDatas}};
}

void from_json(const nlohmann::json& j, LevelData& l) {
    // Resets first, so a missing bottle list cannot leave bottles from an earlier read.
    l = LevelData{};
    l.debugIndex = j.value("debugIndex", 0);
    l.time = j.value("time", 60.0f);
    if (j.contains("bottleDatas")) l.bottleDatas = j.at("bottleDatas").get<std::vector<BottleData>>();
}

}  // namespace MiniGames::WaterSort
