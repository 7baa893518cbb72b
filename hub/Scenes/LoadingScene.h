#pragma once
namespace engine {
class Scene;
}  // namespace engine

// The first scene of the app: the loading screen and the first-run age popup.
void BuildLoadingScene(engine::Scene& scene);
