#include "app/content/Content.h"

#include "app/content/EngineDemoScene.h"

namespace app {

void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineDemoScene();
}

const char* FirstScene() { return "EngineDemo"; }

}  // namespace app
