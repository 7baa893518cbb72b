#pragma once

namespace app {

// Registers every scene and template of the game (once per process).
void RegisterContent();
// The scene the game starts in when none is asked for.
const char* FirstScene();

}  // namespace app
