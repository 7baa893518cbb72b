/*
 * Rebuilds the visible bottles from a rack that has already been built: it destroys the old
 * objects, then creates, colours and places one instance per liquid. Each bottle's index is its
 * rack index, which Player passes back in taps.
 */
#include "games/puzzle/WaterSort/LevelSpawner.h"

#include "engine/core/Core.h"
#include "games/puzzle/WaterSort/BottleLayout.h"

namespace MiniGames::WaterSort {

std::vector<engine::Ref<Bottle>> LevelSpawner::SpawnBottles(const BottleRack& rack) {
    for (auto& b : curBottles)
        if (b) engine::Destroy(b->gameObject());
    curBottles.clear();
    const auto& liquids = rack.bottles();
    auto places = BottleLayout::AlignBottles(static_cast<int>(liquids.size()), limitPerRow, spaceX, spaceY);
    for (size_t i = 0; i < liquids.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(bottleTemplate, transform());
        go->set_name("Bottle" + std::to_string(i));
        auto* bottle = go->GetComponent<Bottle>();
        // The template needs a Bottle component, since Player looks bottles up in this list by
        // rack index.
        if (!bottle) continue;
        bottle->index = static_cast<int>(i);
        bottle->SetColors(liquids[i]);
        // Layout positions are local to the spawner, so they are converted to world space.
        bottle->SetStartPosition(transform()->TransformPoint(places[i]));
        curBottles.emplace_back(bottle);
    }
    return curBottles;
}

}  // namespace MiniGames::WaterSort
