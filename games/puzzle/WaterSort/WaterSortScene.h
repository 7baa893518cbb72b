#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace MiniGames::WaterSort {

inline constexpr const char* kSceneName = "WaterSort";

// The bottle template: glass, water, lips, surface points, stream, burst and sounds.
void BuildBottle(engine::GameObject& root);
// The water-sort scene: the bottle rack, the level, time and hearts bar and the play panels.
void BuildWaterSortScene(engine::Scene& scene);

}  // namespace MiniGames::WaterSort
