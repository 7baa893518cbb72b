/*
 * Hands the scene manager one builder function for the loading scene and one for the hub, each
 * under its scene name.
 */
#include "hub/HubContent.h"

#include "engine/core/SceneManager.h"
#include "framework/SceneManagement/SceneNames.h"
#include "hub/Scenes/HubNames.h"
#include "hub/Scenes/HubScene.h"
#include "hub/Scenes/LoadingScene.h"

namespace hub {

void RegisterScenes() {
    engine::SceneManager::Register(HubNames::LoadingScene, &BuildLoadingScene);
    engine::SceneManager::Register(SceneNames::Hub, &BuildHubScene);
}

}  // namespace hub
