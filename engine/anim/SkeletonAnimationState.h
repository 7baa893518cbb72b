#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

// Named animations playing on numbered tracks (higher tracks apply over lower ones),
// each with a queue of entries to play next. Call-backs of the state and of each entry
// are delivered at the end of Apply, in the order they happened, so handlers may set
// new animations.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data);

    // Plays an animation now, ending the current one and dropping the queue; null (with
    // an error) when the animation does not exist.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Queues an animation after the last one of the track: delay seconds after that one
    // starts, or, for delay <= 0, when it completes plus delay. On an empty track it
    // starts after delay.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    // Ends the track's animation and drops its queue; the pose stays as it is.
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(_tracks.size()); }

    void Update(float dt);
    void Apply(Skeleton& skeleton);

    float timeScale = 1;
    Multicast<TrackEntry*> Start;
    Multicast<TrackEntry*> End;
    Multicast<TrackEntry*> Complete;
    Multicast<TrackEntry*, const SkeletonEvent&> Event;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    enum class Kind { Start, End, Complete, Event };
    struct Pending {
        Kind kind;
        TrackEntry* entry;
        const SkeletonEvent* event;
    };
    Track& TrackAt(int index);
    std::unique_ptr<TrackEntry> Make(int track, const std::string& name, bool loop);
    void EndCurrent(Track& t);
    void Drain();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::vector<Pending> _pending;
    std::vector<std::unique_ptr<TrackEntry>> _ended;  // kept until their End is delivered
    bool _draining = false;
};

}  // namespace engine
