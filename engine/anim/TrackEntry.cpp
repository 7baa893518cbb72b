/*
 * Turns an entry's played time into the time its pose is sampled at.
 */
#include "engine/anim/TrackEntry.h"

#include <cmath>

namespace engine {

const std::string& TrackEntry::name() const {
    static const std::string none;
    return animation ? animation->name : none;
}

float TrackEntry::AnimationTime() const {
    float d = duration();
    if (d <= 0) return 0;
    // With d = 2 and trackTime 5, looping gives 1.
    if (loop) return std::fmod(trackTime, d);
    return trackTime < d ? trackTime : d;
}

}  // namespace engine
