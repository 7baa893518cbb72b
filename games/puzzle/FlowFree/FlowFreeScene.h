#pragma once

namespace engine {
class Scene;
}

namespace MiniGames::FlowFree {

inline constexpr const char* kSceneName = "FlowFree";

// The flow puzzle's scene: the board between the level card and the hint
// button, the finger marker, and the play panels.
void BuildFlowFreeScene(engine::Scene& scene);

}  // namespace MiniGames::FlowFree
