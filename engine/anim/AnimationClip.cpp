/*
 * Stores a clip's tracks and events and answers what they hold at a time or between two times.
 * Sample adds values to a pose and leaves the object itself unwritten. It expects time already
 * mapped by WrapClipTime, whereas EventsBetween needs the unwrapped time to tell one loop pass
 * from the next. Object keys and events are kept sorted by time, which the searches and the event
 * order depend on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationPose.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(const std::string& name) {
    auto c = std::make_shared<AnimationClip>();
    c->set_name(name);
    return c;
}

// There is one track for each path, property and component, so "color.a" is stored as "color" with
// component 3. A negative component is refused because a float curve drives a single number.
bool AnimationClip::SetCurve(const std::string& path, const std::string& property, AnimationCurve curve) {
    std::string prop;
    int comp = 0;
    if (!AnimationBindings::Parse(property, prop, comp) || comp < 0) {
        Debug::LogError("AnimationClip '" + name() + "': unknown property '" + property + "'");
        return false;
    }
    for (auto& t : _floats)
        if (t.path == path && t.property == prop && t.component == comp) {
            t.curve = std::move(curve);
            return true;
        }
    _floats.push_back(FloatTrack{path, prop, comp, std::move(curve)});
    return true;
}

bool AnimationClip::SetObjectCurve(const std::string& path, const std::string& property, std::vector<ObjectKeyframe> keys) {
    std::string prop;
    int comp = 0;
    if (!AnimationBindings::Parse(property, prop, comp)) {
        Debug::LogError("AnimationClip '" + name() + "': unknown property '" + property + "'");
        return false;
    }
    // The stable sort keeps keys of equal time in the given order; Sample then uses the last of
    // them.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (auto& t : _objects)
        if (t.path == path && t.property == prop) {
            t.keys = std::move(keys);
            return true;
        }
    _objects.push_back(ObjectTrack{path, prop, std::move(keys)});
    return true;
}

// Events and an explicit length stay, so the clip may still have a length afterwards.
void AnimationClip::ClearCurves() {
    _floats.clear();
    _objects.clear();
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Searching for the first later event puts a new one behind those of equal time, so they fire
    // in the order added.
    auto it = std::upper_bound(_events.begin(), _events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    _events.insert(it, std::move(e));
}

float AnimationClip::length() const {
    // A negative length means none is set; an explicit 0 counts as set.
    if (_length >= 0) return _length;
    float l = 0;
    for (auto& t : _floats) l = std::max(l, t.curve.EndTime());
    for (auto& t : _objects)
        if (!t.keys.empty()) l = std::max(l, t.keys.back().time);
    for (auto& e : _events) l = std::max(l, e.time);
    return l;
}

namespace {
GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void AnimationClip::Sample(AnimationPose& pose, GameObject& root, float time, float weight) const {
    for (const auto& t : _floats) {
        GameObject* target = Resolve(root, t.path);
        // Targets are looked up on every call, so a track whose child or component is absent is
        // skipped and works again once it exists.
        if (!target) continue;
        const PropertyBinding* b = AnimationBindings::Find(t.property, *target);
        if (!b) continue;
        pose.AddFloat(target, b, t.component, t.curve.Evaluate(time), weight);
    }
    for (const auto& t : _objects) {
        if (t.keys.empty()) continue;
        GameObject* target = Resolve(root, t.path);
        if (!target) continue;
        const PropertyBinding* b = AnimationBindings::Find(t.property, *target);
        if (!b) continue;
        auto it = std::upper_bound(t.keys.begin(), t.keys.end(), time,
                                   [](float x, const ObjectKeyframe& k) { return x < k.time; });
        // Takes the last key at or before the time, or the first key when the time precedes them
        // all. With keys at 0, 0.5 and 1, time 0.7 uses the one at 0.5.
        const ObjectKeyframe& k = it == t.keys.begin() ? t.keys.front() : *(it - 1);
        pose.AddObject(target, b, &k.value, weight);
    }
}

// The span excludes 'from' and includes 'to', so steps that meet at a time fire its event once.
// The negated comparison also turns away NaN.
void AnimationClip::EventsBetween(float from, float to, bool loop, std::vector<const AnimationEvent*>& out) const {
    if (_events.empty() || !(to > from)) return;
    float len = length();
    if (!loop || len <= 0) {
        for (const auto& e : _events)
            if (e.time > from && e.time <= to) out.push_back(&e);
        return;
    }
    // Every pass through the loop fires its events once.
    float k = std::floor(std::max(from, 0.0f) / len);
    if (from < 0) k = 0;
    // With length 2 and an event at 0.5, moving from 1.8 to 2.6 checks 0.5 and then 2.5, and only
    // the second fires. The guard limits one call to 1000 passes.
    for (int guard = 0; guard < 1000; ++guard, k += 1) {
        float base = k * len;
        if (base > to) break;
        for (const auto& e : _events) {
            float t = base + e.time;
            if (t > from && t <= to) out.push_back(&e);
        }
    }
}

// For length 2 and time 3.5, Loop gives 1.5, PingPong 0.5 and the other modes 2. An empty clip
// returns 0 before any division by its length.
float WrapClipTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, length);
        case WrapMode::PingPong:
            return Mathf::PingPong(time, length);
        default:
            return Mathf::Clamp(time, 0.0f, length);
    }
}

}  // namespace engine
