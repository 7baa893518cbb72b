/*
 * Evaluates a float curve from keys held in time order. Construction and every edit keep that
 * order, because Evaluate finds the surrounding keys by binary search. A time outside the keys is
 * first brought into their range by the wrap mode of that side, then Hermite blends the two
 * neighbours.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { Sort(); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

// Keys of equal time are kept in their given order. They make a jump: the curve approaches the
// first one's value and takes the last one's at that time.
void AnimationCurve::Sort() {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    Sort();
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == key.time) return -1;
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

// The old key is removed before the search, so the returned index counts without it: with keys at
// 0, 1 and 2, moving key 0 to 1.5 returns 1. Unlike AddKey, this accepts a time already in use. A
// bad index returns -1 and changes nothing.
int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    _keys.erase(_keys.begin() + index);
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) _keys.erase(_keys.begin() + index);
}

namespace {
// Works relative to the first key, so curves needn't start at 0. With keys from 1 to 3, time 4
// loops to 2.
float WrapTime(float t, float start, float end, WrapMode mode) {
    float len = end - start;
    if (len <= 0) return start;
    switch (mode) {
        case WrapMode::Loop:
            return start + Mathf::Repeat(t - start, len);
        case WrapMode::PingPong:
            return start + Mathf::PingPong(t - start, len);
        default:
            return Mathf::Clamp(t, start, end);
    }
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    if (dt <= 0) return a.value;
    // An infinite tangent on either side holds the first key's value: a step.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Infinite tangents have returned by now; below they would meet a zero factor at t = 0 and
    // give NaN.
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per second, scaled here to the 0 to 1 span. With flat tangents and
    // values 0 and 10, t = 0.25 gives 1.5625 and t = 0.5 gives 5.
    float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * m1;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // Infinite times take the nearest end's value whatever the wrap mode, and NaN takes the first
    // key's.
    if (_keys.size() == 1 || !std::isfinite(time)) {
        if (_keys.size() == 1 || std::isnan(time)) return _keys.front().value;
        return time < 0 ? _keys.front().value : _keys.back().value;
    }
    float start = _keys.front().time, end = _keys.back().time;
    if (time < start) time = WrapTime(time, start, end, preWrapMode);
    else if (time > end) time = WrapTime(time, start, end, postWrapMode);
    // Finds the first key strictly after the time, so a time exactly on a key starts from that
    // key, and the end time falls through to the last value.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (it == _keys.begin()) return _keys.front().value;
    if (it == _keys.end()) return _keys.back().value;
    return Hermite(*(it - 1), *it, time);
}

// Matching inner tangents make the cubic a straight line: from (0, 0) to (2, 6) the slope is 3 and
// time 0.5 gives 1.5. Equal times would divide by zero, so they yield one key with the first
// value.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    return AnimationCurve{Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) { return Linear(t0, value, t1, value); }

}  // namespace engine
