/*
 * Compares the loudness with the stored one to find onset, release or neither, then moves the
 * power by a fraction of its distance to the target.
 */
#include "games/voice/Shared/VoicePowerFollower.h"

#include <algorithm>

namespace MiniGames {

VoicePowerFollower::VoicePowerFollower(Variant variant) : _variant(variant) {
    _currentTime = variant == Variant::Bounded ? 0.0f : 1.0f;
}

VoicePowerFollower::Step VoicePowerFollower::Update(bool active, float loudness, float scaledDelta) {
    Step step;
    if (!active) return step;
    float t;
    bool up;
    if (loudness > 0 && _preLoudness == 0) {
        step.onset = true;
        _preLoudness = loudness;
        _isHolded = true;
        t = _variant == Variant::Bounded ? 0.0f : 1.0f;
        _currentTime = t;
        up = true;
    } else if (loudness == 0 && _preLoudness > 0) {
        _isHolded = false;
        _preLoudness = 0;
        t = 0;
        _currentTime = t;
        up = false;
    } else {
        t = _currentTime;
        up = _isHolded;
    }
    float speed = up ? _upSpeed : _downSpeed;
    float target = up ? 1.0f : 0.0f;
    // Returns before the ramp time advances, so the power holds until the next onset or release.
    if (_variant == Variant::Bounded && t >= speed) return step;
    // With t 1, speed 5 and a curve value of 1, k is 0.2 and a rising power goes from 0.5 to 0.6.
    // An empty curve yields 0, which leaves the power unchanged.
    float k = speed > 0 ? std::clamp(t / speed * _powerSpeedMulCurve.Evaluate(t), 0.0f, 1.0f) : 1.0f;
    _power = _power + (target - _power) * k;
    _currentTime = t + scaledDelta;
    step.ran = true;
    return step;
}

}  // namespace MiniGames
