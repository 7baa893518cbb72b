#pragma once
#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace MiniGames {

// A colour theme of a puzzle scene: the camera's background and the ground.
class ThemeSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("ThemeSO")
    engine::Color CameraColor = engine::Color::white();
    engine::Color GroundColor = engine::Color::white();

    // {"CameraColor": "#RRGGBB", "GroundColor": "#RRGGBB"}
    void Read(const nlohmann::json& j) override;
};

}  // namespace MiniGames
