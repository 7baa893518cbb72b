#include "app/content/Content.h"

#include "app/content/EngineDemoScene.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "services/RegisterContent.h"

namespace app {

void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineDemoScene();
    framework::RegisterScenes();
    services::RegisterContent();
}

const char* FirstScene() { return "EngineDemo"; }

}  // namespace app
