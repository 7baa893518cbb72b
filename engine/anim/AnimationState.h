#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"

namespace engine {

// The playback of one named clip of a legacy Animation component.
class AnimationState {
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;         // seconds, unwrapped
    float speed = 1;
    float weight = 0;
    bool enabled = false;   // playing
    WrapMode wrapMode = WrapMode::Default;  // Default: the clip's own

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void set_normalizedTime(float t) { time = t * length(); }
    WrapMode EffectiveWrapMode() const;

private:
    friend class Animation;
    float _fadeTarget = 1;  // weight the state fades towards
    float _fadeSpeed = 0;   // weight per second; 0: no fade
    bool _started = false;  // the first step fires the events at time 0
};

}  // namespace engine
