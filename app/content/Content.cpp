#include "app/content/Content.h"

#include "app/content/EngineDemoScene.h"
#include "framework/SceneManagement/FrameworkScenes.h"

namespace app {

void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineDemoScene();
    framework::RegisterScenes();
}

const char* FirstScene() { return "EngineDemo"; }

}  // namespace app
