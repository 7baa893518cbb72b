#include "games/puzzle/WaterSort/LevelOrderSO.h"

#include "engine/core/Debug.h"

namespace MiniGames::WaterSort {

void LevelOrderSO::Read(const nlohmann::json& j) {
    startLoop = j.value("startLoop", 0);
    levelDatas.clear();
    if (j.contains("levelDatas")) levelDatas = j.at("levelDatas").get<std::vector<LevelData>>();
}

const LevelData* LevelOrderSO::GetLevel(int level) const {
    int n = static_cast<int>(levelDatas.size());
    if (n == 0) return nullptr;
    if (level >= 0 && level < n) return &levelDatas[level];
    // A negative stored level (a damaged record) is treated like one past the end.
    int index = ((level + startLoop) % n + n) % n;
    engine::Debug::Log("XX Loop at: " + std::to_string(index));
    return &levelDatas[index];
}

}  // namespace MiniGames::WaterSort
