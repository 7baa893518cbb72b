#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "games/puzzle/WaterSort/LevelData.h"

namespace MiniGames::WaterSort {

// The level list of the game: the levels in play order and where play loops to
// after the last one.
class LevelOrderSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("MiniGames.WaterSort.LevelOrderSO")
    int startLoop = 0;
    std::vector<LevelData> levelDatas;

    // {"startLoop": n, "levelDatas": [level records]}
    void Read(const nlohmann::json& j) override;
    // The level for a 0-based level number; past the end the play continues at
    // startLoop and runs on through the higher indices, then from 0.
    const LevelData* GetLevel(int level) const;
};

}  // namespace MiniGames::WaterSort
