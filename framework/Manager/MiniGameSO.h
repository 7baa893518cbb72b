#pragma once
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "framework/SceneManagement/GameplaySO.h"

// The catalogue record of one mini-game.
class MiniGameSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("MiniGameSO")
    int index = 0;
    std::string gameName;
    bool containWebCam = true;
    bool isNew = false;
    bool isHot = false;
    engine::Ref<GameplaySO> sceneData;
    // The name of the catalogue picture (resolved by the catalogue that draws it).
    std::string thumbnail;

    // Reads the record; "sceneData" names the scene, whose GameplaySO is the
    // code-defined asset of that name.
    void Read(const nlohmann::json& j) override;
};
