#pragma once
#include <initializer_list>
#include <vector>

#include "engine/anim/Keyframe.h"
#include "engine/anim/WrapMode.h"

namespace engine {

// A float over time through keyframes, cubic Hermite between keys (an infinite
// tangent makes a step). Outside the keys the wrap modes clamp, loop or ping-pong.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    // Inserts a key in time order; returns its index, or -1 when a key already has that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key i (re-sorting); returns its new index.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return _keys; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    // Time of the first and last key (0 and 0 when empty).
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // A straight line between two points; a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    void Sort();
    std::vector<Keyframe> _keys;
};

}  // namespace engine
