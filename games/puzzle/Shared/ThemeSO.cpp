/*
 * Reads two optional hex colours from JSON; a missing key leaves that colour as it was.
 */
#include "games/puzzle/Shared/ThemeSO.h"

namespace MiniGames {

void ThemeSO::Read(const nlohmann::json& j) {
    if (j.contains("CameraColor")) CameraColor = engine::Color::FromHex(j.at("CameraColor").get<std::string>());
    if (j.contains("GroundColor")) GroundColor = engine::Color::FromHex(j.at("GroundColor").get<std::string>());
}

}  // namespace MiniGames
