/*
 * Loads the named scene on top of those already loaded, and reads the asset's fields from JSON,
 * where an absent key keeps the current value.
 */
#include "framework/SceneManagement/GameSceneSO.h"

#include "engine/core/SceneManager.h"

engine::AsyncOperationPtr GameSceneSO::LoadSceneAsync() const {
    return engine::SceneManager::LoadSceneAsync(sceneReference, engine::LoadSceneMode::Additive);
}

void GameSceneSO::Read(const nlohmann::json& j) {
    // The kind is stored as its enum number, for example 6 for MiniGame, so renumbering the enum
    // would change the meaning of existing data.
    if (j.contains("sceneType")) sceneType = static_cast<GameSceneType>(j.at("sceneType").get<int>());
    sceneReference = j.value("sceneReference", sceneReference);
    description = j.value("description", description);
    _guid = j.value("guid", _guid);
}
