#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"

namespace MiniGames::WaterSort {

// One bottle of a level: up to 4 colours listed from the top layer down.
struct BottleData {
    std::vector<engine::Color> colors;
    // The layers the game reads: the first 4 entries at most.
    int LayerCount() const { return static_cast<int>(colors.size() < 4 ? colors.size() : 4); }
};

// One level: its time limit and its bottles in layout order.
struct LevelData {
    int debugIndex = 0;
    float time = 60.0f;
    std::vector<BottleData> bottleDatas;
};

// "#RRGGBB" (or "#RRGGBBAA" when not opaque) of a colour.
std::string ColorToHex(const engine::Color& c);

// The level record as JSON: {"debugIndex", "time", "bottleDatas": [{"colors": ["#RRGGBB", ...]}]}.
void to_json(nlohmann::json& j, const BottleData& b);
void from_json(const nlohmann::json& j, BottleData& b);
void to_json(nlohmann::json& j, const LevelData& l);
void from_json(const nlohmann::json& j, LevelData& l);

}  // namespace MiniGames::WaterSort
