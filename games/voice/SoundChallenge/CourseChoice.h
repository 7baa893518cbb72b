#pragma once

namespace MiniGames::SoundChallenge {

// Which course a stored level plays: levels 1 to n play courses 1 to n in
// order, the last course included; every later level draws one of all n.
class CourseChoice {
public:
    // The course index for a 1-based level, with randomIndex a uniform draw in
    // [0, count); -1 when there is no course. A damaged level below 1 plays the first.
    static int Choose(int level, int count, int randomIndex);
};

}  // namespace MiniGames::SoundChallenge
