#pragma once
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "framework/SceneManagement/DescriptionBaseSO.h"

class AudioCueSO;

// A scene described as a data asset: its kind and the registered scene it names.
class GameSceneSO : public DescriptionBaseSO {
public:
    ENGINE_TYPE_NAME("GameSceneSO")
    enum class GameSceneType { Game = 0, Menu = 1, Initialisation = 2, PersistentManagers = 3, GameCommon = 4, Art = 5, MiniGame = 6 };

    GameSceneType sceneType = GameSceneType::Game;
    // The name of the scene builder.
    std::string sceneReference;
    engine::Ref<AudioCueSO> musicTrack;

    // Starts an additive asynchronous load of the scene.
    engine::AsyncOperationPtr LoadSceneAsync() const;
    // Reads sceneType (number), sceneReference and description.
    void Read(const nlohmann::json& j) override;
};
