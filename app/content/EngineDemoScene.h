#pragma once

namespace app {

// A small scene that exercises the engine core (a routine, a tween, a timed call).
void RegisterEngineDemoScene();

}  // namespace app
