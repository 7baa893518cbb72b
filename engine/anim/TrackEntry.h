#pragma once
#include <string>

#include "engine/anim/SkeletonAnimationData.h"
#include "engine/events/Multicast.h"

namespace engine {

class TrackEntry;
using SkeletonEvent = SkeletonAnimationData::EventKey;

// One animation set or queued on a track. Its call-backs: Start when it begins to
// play, Complete at the end of each pass (every loop, or once), End when it stops
// being current (replaced, cleared), Event for the animation's events. An entry lives
// until its End has been delivered.
class TrackEntry {
public:
    const SkeletonAnimationData* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float delay = 0;       // seconds of the previous entry (or of waiting) before it starts
    float trackTime = 0;   // seconds played
    float timeScale = 1;

    const std::string& name() const;
    float duration() const { return animation ? animation->Duration() : 0.0f; }
    // The animation time the pose is taken from.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= duration(); }

    Multicast<TrackEntry*> Start;
    Multicast<TrackEntry*> End;
    Multicast<TrackEntry*> Complete;
    Multicast<TrackEntry*, const SkeletonEvent&> Event;

private:
    friend class SkeletonAnimationState;
    bool _started = false;
};

}  // namespace engine
