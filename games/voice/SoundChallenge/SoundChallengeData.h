#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "games/voice/Shared/FollowerCurve.h"

namespace MiniGames::SoundChallenge {

// A numbered wall of a course, with its checkpoint zone just in front of it.
struct WallData {
    float z = 0;      // the wall's face along the run
    int number = 1;   // 1 to 9
};

// One course: the runner starts at z = 0 and runs towards the finish.
struct CourseData {
    std::string name;
    float checkpointDepth = 2;  // the zone before each wall where the number freezes
    std::vector<WallData> walls;
    float finishZ = 0;
};

// The game's tunable data: the follower's settings, the runner's speed and the courses.
class SoundChallengeData : public engine::Asset {
public:
    ENGINE_TYPE_NAME("MiniGames.SoundChallenge.SoundChallengeData")
    FollowerCurve _powerSpeedMulCurve;
    float _upSpeed = 5;
    float _downSpeed = 10;
    float _moveSpeed = 4;
    std::vector<CourseData> _levels;

    void Read(const nlohmann::json& j) override;
};

}  // namespace MiniGames::SoundChallenge
