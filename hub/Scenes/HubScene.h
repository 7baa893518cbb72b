#pragma once
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The hub (catalogue) scene.
void BuildHubScene(engine::Scene& scene);
// The cell template of the catalogue.
void BuildMiniGameCell(engine::GameObject& root);
