/*
 * Fills the tunable data from JSON, giving absent numbers their defaults, so a wall without a
 * number becomes number 1.
 */
#include "games/voice/SoundChallenge/SoundChallengeData.h"

namespace MiniGames::SoundChallenge {

void SoundChallengeData::Read(const nlohmann::json& j) {
    // Unlike the speeds, an absent curve keeps whatever this object already holds.
    if (j.contains("_powerSpeedMulCurve")) _powerSpeedMulCurve.Read(j.at("_powerSpeedMulCurve"));
    _upSpeed = j.value("_upSpeed", 5.0f);
    _downSpeed = j.value("_downSpeed", 10.0f);
    _moveSpeed = j.value("_moveSpeed", 4.0f);
    // Reading again replaces the courses instead of adding to them.
    _levels.clear();
    for (auto& c : j.value("_levels", nlohmann::json::array())) {
        CourseData course;
        course.name = c.value("name", "");
        course.checkpointDepth = c.value("checkpointDepth", 2.0f);
        course.finishZ = c.value("finishZ", 0.0f);
        for (auto& w : c.value("walls", nlohmann::json::array()))
            course.walls.push_back({w.value("z", 0.0f), w.value("number", 1)});
        _levels.push_back(std::move(course));
    }
}

}  // namespace MiniGames::SoundChallenge
