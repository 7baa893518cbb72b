/*
 * Gathers the registration calls of the game's parts in one place and names the starting scene.
 */
#include "app/content/Content.h"

#include "app/content/EngineDemoScene.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "games/GameScenes.h"
#include "hub/HubContent.h"
#include "services/RegisterContent.h"

namespace app {

void RegisterContent() {
    static bool done = false;
    if (done) return;
    // Set before the calls, so a second call returns at once even if it comes from within one of
    // them.
    done = true;
    RegisterEngineDemoScene();
    framework::RegisterScenes();
    services::RegisterContent();
    hub::RegisterScenes();
    games::RegisterScenes();
}

// Must be a registered name, or main stops with "no scene named".
const char* FirstScene() { return "Loading"; }

}  // namespace app
