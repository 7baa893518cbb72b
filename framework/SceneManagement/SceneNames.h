#pragma once

// Scene builders of the framework and the scene the framework returns to.
namespace SceneNames {
inline constexpr const char* PersistentManagers = "PersistentManagers";
inline constexpr const char* GameplayManagers = "GameplayManagers";
// The hub (catalogue) scene, built by the hub layer.
inline constexpr const char* Hub = "Hub";
}  // namespace SceneNames
