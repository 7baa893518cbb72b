#pragma once

namespace hub {

// Registers the hub's scenes: the loading scene and the catalogue.
void RegisterScenes();

}  // namespace hub
