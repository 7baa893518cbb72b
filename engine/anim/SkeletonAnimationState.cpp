/*
 * Plays skeleton animations on numbered tracks, each with a current entry and a queue. Update
 * advances time and records call-backs in _pending; Apply writes the poses and then lets Drain
 * raise them, so no handler runs while tracks are being walked. Entries that are replaced wait in
 * _ended, because pending records hold raw pointers to them, until Drain has delivered everything.
 * Call Update before Apply in each frame, since an entry has no effect until Update has started
 * it.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Math.h"

namespace engine {

namespace {
// Stands for the previous time of an entry that has not started. Being just below zero, it lets an
// event keyed at 0 count as newly passed.
constexpr float kBeforeStart = -1e-5f;
using Anim = SkeletonAnimationData;

// Index of the last key at or before t, or -1 when t precedes them all. Keys must be sorted by
// time, as the scan stops at the first later one: times 0, 0.5 and 1 with t at 0.7 give 1.
template <class K>
int KeyBefore(const std::vector<K>& keys, float t) {
    int i = -1;
    for (size_t k = 0; k < keys.size() && keys[k].time <= t; ++k) i = static_cast<int>(k);
    return i;
}

// Needs at least one key. The first value holds before the first key and the last value after the
// last; between keys at 0 and 1 with x of 0 and 90, t at 0.25 gives 22.5.
Vector2 BoneValue(const std::vector<Anim::BoneKey>& keys, float t) {
    int i = KeyBefore(keys, t);
    if (i < 0) return {keys.front().x, keys.front().y};
    const auto& a = keys[static_cast<size_t>(i)];
    if (a.stepped || static_cast<size_t>(i) + 1 >= keys.size()) return {a.x, a.y};
    const auto& b = keys[static_cast<size_t>(i) + 1];
    float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}
}  // namespace

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

SkeletonAnimationState::Track& SkeletonAnimationState::TrackAt(int index) {
    // Growing may move the tracks, so a Track reference must not be kept across this call. The
    // index must not be negative; Make has rejected that beforehand.
    if (index >= static_cast<int>(_tracks.size())) _tracks.resize(static_cast<size_t>(index) + 1);
    return _tracks[static_cast<size_t>(index)];
}

TrackEntry* SkeletonAnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return nullptr;
    return _tracks[static_cast<size_t>(track)].current.get();
}

std::unique_ptr<TrackEntry> SkeletonAnimationState::Make(int track, const std::string& name, bool loop) {
    const Anim* a = _data ? _data->FindAnimation(name) : nullptr;
    // A negative track is treated like an unknown name: an error is logged and the caller gets
    // null.
    if (!a || track < 0) {
        Debug::LogError("Skeleton animation '" + name + "' not found" +
                        (_data ? " in '" + _data->name + "'" : std::string()));
        return nullptr;
    }
    auto e = std::make_unique<TrackEntry>();
    e->animation = a;
    e->trackIndex = track;
    e->loop = loop;
    return e;
}

void SkeletonAnimationState::EndCurrent(Track& t) {
    if (t.current) {
        // End pairs with Start: an entry replaced before its first update, or during its delay,
        // raises neither.
        if (t.current->_started) _pending.push_back({Kind::End, t.current.get(), nullptr});
        _ended.push_back(std::move(t.current));
    }
    // Queued entries never started: they go without call-backs.
    for (auto& q : t.queue) _ended.push_back(std::move(q));
    t.queue.clear();
}

TrackEntry* SkeletonAnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = Make(track, name, loop);
    // Leaving before EndCurrent means that a wrong name does not interrupt what the track is
    // playing.
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    EndCurrent(t);
    t.current = std::move(e);
    // Start is raised later, in Apply, so the caller can still attach handlers to the entry. The
    // pointer is valid until the drain that follows the entry's end.
    return t.current.get();
}

TrackEntry* SkeletonAnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    // On an empty track the entry becomes current at once, and its delay is a wait before it
    // starts; a negative delay counts as 0.
    if (!last) {
        e->delay = std::max(0.0f, delay);
        t.current = std::move(e);
        return t.current.get();
    }
    // For a queued entry the delay is a time on the entry before it. Zero or less counts back from
    // that entry's duration: with 2 seconds, -0.5 gives 1.5, while 0.5 stays 0.5.
    e->delay = delay <= 0 ? std::max(0.0f, last->duration() + delay) : delay;
    t.queue.push_back(std::move(e));
    return t.queue.back().get();
}

void SkeletonAnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return;
    EndCurrent(_tracks[static_cast<size_t>(track)]);
}

void SkeletonAnimationState::ClearTracks() {
    // The skeleton is not touched, so it keeps its last pose.
    for (size_t i = 0; i < _tracks.size(); ++i) EndCurrent(_tracks[i]);
}

void SkeletonAnimationState::Update(float dt) {
    for (size_t ti = 0; ti < _tracks.size(); ++ti) {
        Track& t = _tracks[ti];
        TrackEntry* cur = t.current.get();
        if (!cur) continue;
        float d = dt * timeScale * cur->timeScale;
        if (cur->delay > 0) {
            cur->delay -= d;
            if (cur->delay > 0) continue;
            // What is left of the step after the delay is played: a delay of 0.1 and a step of
            // 0.25 start the entry at 0.15.
            d = -cur->delay;
            cur->delay = 0;
        }
        float prev = kBeforeStart;
        if (!cur->_started) {
            cur->_started = true;
            _pending.push_back({Kind::Start, cur, nullptr});
        } else {
            prev = cur->trackTime;
        }
        cur->trackTime += d;
        float dur = cur->duration();
        // Events, pass by pass when looping.
        for (const auto& ev : cur->animation->events) {
            if (cur->loop && dur > 0) {
                // Finds the first pass whose event lies after prev. With a duration of 2, an event
                // at 0.5 and a step from 1 to 5, k starts at 1 and the event fires for 2.5 and
                // 4.5. The lower bound of 0 matters for events keyed beyond the duration, which
                // would otherwise start at a negative pass.
                float k = std::max(0.0f, std::floor((prev - ev.time) / dur) + 1.0f);
                for (; k * dur + ev.time <= cur->trackTime; k += 1) _pending.push_back({Kind::Event, cur, &ev});
            } else if (ev.time > prev && ev.time <= cur->trackTime) {
                _pending.push_back({Kind::Event, cur, &ev});
            }
        }
        if (dur <= 0) {
            // An animation without length completes once, on its first update, even when looping.
            if (prev < 0) _pending.push_back({Kind::Complete, cur, nullptr});
        } else if (cur->loop) {
            // Counts the passes finished in this step: from 1.5 to 5 with a duration of 2 gives
            // two. The start value is taken as 0, since its floor of -1 would report a pass too
            // many.
            float before = prev < 0 ? 0 : std::floor(prev / dur);
            for (float n = std::floor(cur->trackTime / dur); before < n; before += 1)
                _pending.push_back({Kind::Complete, cur, nullptr});
        } else if (prev < dur && cur->trackTime >= dur) {
            // Track time runs on past the end, so testing for the crossing keeps this to a single
            // call.
            _pending.push_back({Kind::Complete, cur, nullptr});
        }
        // The next queued entry takes over once its delay has been played.
        if (!t.queue.empty() && cur->trackTime >= t.queue.front()->delay) {
            std::unique_ptr<TrackEntry> next = std::move(t.queue.front());
            t.queue.pop_front();
            // The overshoot carries over: with a delay of 2 and a track time of 2.1, the next
            // entry begins at 0.1.
            float left = cur->trackTime - next->delay;
            // Recorded before the Start below, so handlers hear that the old entry ended before
            // the new one starts.
            _pending.push_back({Kind::End, cur, nullptr});
            _ended.push_back(std::move(t.current));
            next->delay = 0;
            next->trackTime = left;
            // Marked here because Start is recorded right below; the next Update would otherwise
            // record it again.
            next->_started = true;
            _pending.push_back({Kind::Start, next.get(), nullptr});
            t.current = std::move(next);
        }
    }
}

// Tracks are applied in index order and write final values, so a higher track replaces a lower one
// on the same bone property or slot. Whatever no timeline touches keeps its present value, as
// nothing is reset to the setup pose here.
void SkeletonAnimationState::Apply(Skeleton& sk) {
    for (auto& t : _tracks) {
        TrackEntry* cur = t.current.get();
        if (!cur || !cur->_started || cur->delay > 0) continue;
        const Anim& a = *cur->animation;
        float time = cur->AnimationTime();
        for (const auto& tl : a.bones) {
            Skeleton::Bone* b = sk.FindBone(tl.bone);
            if (!b || tl.keys.empty()) continue;
            Vector2 v = BoneValue(tl.keys, time);
            // Keys are relative to the setup pose: rotation and translation add to it, scale
            // multiplies. A setup rotation of 30 with a key of 15 gives 45; a setup scale of 2
            // with a key of 0.5 gives 1.
            switch (tl.property) {
                case Anim::BoneProperty::Rotate: b->rotation = b->data->rotation + v.x; break;
                case Anim::BoneProperty::Translate:
                    b->x = b->data->x + v.x;
                    b->y = b->data->y + v.y;
                    break;
                case Anim::BoneProperty::Scale:
                    b->scaleX = b->data->scaleX * v.x;
                    b->scaleY = b->data->scaleY * v.y;
                    break;
            }
        }
        for (const auto& tl : a.attachments) {
            Skeleton::Slot* s = sk.FindSlot(tl.slot);
            int i = KeyBefore(tl.keys, time);
            // Attachments switch at their keys without blending. Before the first key the slot
            // keeps what it shows, whereas bones and colours already take their first key.
            if (s && i >= 0) s->attachment = tl.keys[static_cast<size_t>(i)].attachment;
        }
        for (const auto& tl : a.colors) {
            Skeleton::Slot* s = sk.FindSlot(tl.slot);
            if (!s || tl.keys.empty()) continue;
            int i = KeyBefore(tl.keys, time);
            if (i < 0) {
                s->color = tl.keys.front().color;
            } else if (static_cast<size_t>(i) + 1 >= tl.keys.size()) {
                s->color = tl.keys[static_cast<size_t>(i)].color;
            } else {
                const auto& k0 = tl.keys[static_cast<size_t>(i)];
                const auto& k1 = tl.keys[static_cast<size_t>(i) + 1];
                float f = k1.time > k0.time ? (time - k0.time) / (k1.time - k0.time) : 1.0f;
                s->color = Color::Lerp(k0.color, k1.color, f);
            }
        }
    }
    // Comes after the loop because handlers may set animations, which can resize _tracks.
    Drain();
}

void SkeletonAnimationState::Drain() {
    // A handler that calls Apply ends up here again; the outer loop delivers whatever was added.
    if (_draining) return;
    _draining = true;
    // Handlers may set or queue animations; what they cause is delivered in this drain too.
    for (size_t i = 0; i < _pending.size(); ++i) {
        // A copy, since a handler may add records and so move the contents of _pending.
        Pending p = _pending[i];
        switch (p.kind) {
            case Kind::Start:
                // The entry's own handlers run before those of the whole state, for each kind of
                // call-back.
                p.entry->Start.Raise(p.entry);
                Start.Raise(p.entry);
                break;
            case Kind::End:
                p.entry->End.Raise(p.entry);
                End.Raise(p.entry);
                break;
            case Kind::Complete:
                p.entry->Complete.Raise(p.entry);
                Complete.Raise(p.entry);
                break;
            case Kind::Event:
                p.entry->Event.Raise(p.entry, *p.event);
                Event.Raise(p.entry, *p.event);
                break;
        }
    }
    _pending.clear();
    // Frees the ended entries only now that no pending record points to them; pointers to them
    // held elsewhere are invalid from here on.
    _ended.clear();
    _draining = false;
}

}  // namespace engine
