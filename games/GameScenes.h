#pragma once

namespace games {

// Registers the scene of every mini-game that plays from the hub.
void RegisterScenes();

}  // namespace games
