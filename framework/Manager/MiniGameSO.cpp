/*
 * Fills a mini-game record from JSON, where a missing key keeps the value the field already has,
 * and links the record to the scene asset it names.
 */
#include "framework/Manager/MiniGameSO.h"

#include "engine/assets/AssetRegistry.h"

void MiniGameSO::Read(const nlohmann::json& j) {
    index = j.value("index", index);
    gameName = j.value("gameName", gameName);
    containWebCam = j.value("containWebCam", containWebCam);
    isNew = j.value("isNew", isNew);
    isHot = j.value("isHot", isHot);
    thumbnail = j.value("thumbnail", thumbnail);
    if (j.contains("sceneData") && j.at("sceneData").is_string()) {
        std::string scene = j.at("sceneData").get<std::string>();
        GameplaySO* so = engine::GetAsset<GameplaySO>(scene);
        // Only an asset without a scene reference is set up here, as a MiniGame scene loaded by
        // its own name. One that already has a reference keeps both that and its type.
        if (so->sceneReference.empty()) {
            so->sceneReference = scene;
            so->sceneType = GameSceneSO::GameSceneType::MiniGame;
        }
        sceneData.Reset(so);
    }
}
