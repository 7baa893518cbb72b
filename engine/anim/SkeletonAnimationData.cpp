/*
 * Gives the length of an animation: a positive duration wins even over later keys, otherwise it is
 * the latest key or event time, or 0 with neither.
 */
#include "engine/anim/SkeletonAnimationData.h"

#include <algorithm>

namespace engine {

float SkeletonAnimationData::Duration() const {
    if (duration > 0) return duration;
    float d = 0;
    for (auto& t : bones)
        for (auto& k : t.keys) d = std::max(d, k.time);
    for (auto& t : attachments)
        for (auto& k : t.keys) d = std::max(d, k.time);
    for (auto& t : colors)
        for (auto& k : t.keys) d = std::max(d, k.time);
    for (auto& e : events) d = std::max(d, e.time);
    return d;
}

}  // namespace engine
