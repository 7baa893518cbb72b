#pragma once
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "games/puzzle/WaterSort/Bottle.h"
#include "games/puzzle/WaterSort/BottleRack.h"

namespace MiniGames::WaterSort {

// Makes the bottles of a level from the bottle template and lays them out in rows.
class LevelSpawner : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.WaterSort.LevelSpawner")
    engine::Prefab bottleTemplate;
    int limitPerRow = 4;
    float spaceX = 1.0f;
    float spaceY = 2.0f;
    std::vector<engine::Ref<Bottle>> curBottles;

    // Replaces the bottles with one per bottle of the rack, showing its water.
    std::vector<engine::Ref<Bottle>> SpawnBottles(const BottleRack& rack);
};

}  // namespace MiniGames::WaterSort
