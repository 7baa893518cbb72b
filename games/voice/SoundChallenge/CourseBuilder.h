#pragma once
#include "games/voice/SoundChallenge/SoundChallengeData.h"

namespace engine {
class GameObject;
}

namespace MiniGames::SoundChallenge {

// Builds one course under a root object: the track from the start to past the
// finish, a numbered wall with its checkpoint zone for every wall of the data,
// the finish gate with its win point, and the scenery beside the track.
class CourseBuilder {
public:
    static constexpr float TrackWidth = 5.0f;
    static constexpr float WallThickness = 0.5f;
    static constexpr float WallHeight = 3.0f;

    static void Build(engine::GameObject& root, const CourseData& course);
};

}  // namespace MiniGames::SoundChallenge
