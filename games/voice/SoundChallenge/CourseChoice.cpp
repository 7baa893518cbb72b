/*
 * Turns a stored level into a course index without keeping state: of 5 courses, level 5 plays
 * index 4.
 */
#include "games/voice/SoundChallenge/CourseChoice.h"

#include <algorithm>

namespace MiniGames::SoundChallenge {

int CourseChoice::Choose(int level, int count, int randomIndex) {
    if (count <= 0) return -1;
    if (level < 1) return 0;
    if (level <= count) return level - 1;
    return std::clamp(randomIndex, 0, count - 1);
}

}  // namespace MiniGames::SoundChallenge
