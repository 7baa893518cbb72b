#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/WrapMode.h"
#include "engine/assets/Asset.h"

namespace engine {

class AnimationPose;
class GameObject;

// A key of an object-valued track (a sprite): the value holds until the next key.
struct ObjectKeyframe {
    float time = 0;
    std::any value;
};

// Keyframed property tracks on the animated object and its children, addressed by a
// child path ("" for the object itself, "Arm/Hand" below it) and a property name
// registered in AnimationBindings ("localPosition.x", "localEulerAngles.z",
// "localScale.y", "active", "color.a", "sprite"), plus events at times.
class AnimationClip : public Asset {
public:
    ENGINE_TYPE_NAME("AnimationClip")
    struct FloatTrack {
        std::string path;
        std::string property;  // the binding's name
        int component = 0;
        AnimationCurve curve;
    };
    struct ObjectTrack {
        std::string path;
        std::string property;
        std::vector<ObjectKeyframe> keys;
    };

    static std::shared_ptr<AnimationClip> Create(const std::string& name);

    // Sets (or replaces) the curve of one property; false (with an error) for an unknown property.
    bool SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
    bool SetObjectCurve(const std::string& path, const std::string& property, std::vector<ObjectKeyframe> keys);
    void ClearCurves();
    void AddEvent(AnimationEvent e);
    const std::vector<AnimationEvent>& events() const { return _events; }
    const std::vector<FloatTrack>& floatTracks() const { return _floats; }
    const std::vector<ObjectTrack>& objectTracks() const { return _objects; }

    // The explicit length when set, else the time of the last key or event.
    float length() const;
    void set_length(float l) { _length = l; }
    WrapMode wrapMode = WrapMode::Once;
    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    float frameRate = 60.0f;

    // Adds the clip's values at a time (in clip seconds, already wrapped) to a pose.
    void Sample(AnimationPose& pose, GameObject& root, float time, float weight) const;
    // The events passed when playback moves from 'from' to 'to' (unwrapped seconds;
    // from < 0 includes the events at time 0), in order.
    void EventsBetween(float from, float to, bool loop, std::vector<const AnimationEvent*>& out) const;

private:
    std::vector<FloatTrack> _floats;
    std::vector<ObjectTrack> _objects;
    std::vector<AnimationEvent> _events;
    float _length = -1;
};

// Maps unwrapped playback seconds onto a clip of the given length by wrap mode.
float WrapClipTime(float time, float length, WrapMode mode);

}  // namespace engine
