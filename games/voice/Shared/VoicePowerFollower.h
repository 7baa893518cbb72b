#pragma once
#include "games/voice/Shared/FollowerCurve.h"

namespace MiniGames {

// Turns microphone loudness into a power from 0 to 1 by how long the voice has
// been present or absent: while anything is heard the power climbs towards 1,
// in silence it sinks towards 0, each frame by a fraction that grows with the
// time since the last onset or release. Loudness only tells voice (above 0)
// from silence (0). Stepped once per rendered frame.
class VoicePowerFollower {
public:
    // Bounded: the ramp starts at 0 and stands still once it reaches its speed.
    // Open: a rise starts at 1 and the ramp never stops.
    enum class Variant { Bounded, Open };

    struct Step {
        bool onset = false;  // the voice began this frame (the user's first-voice action goes here)
        bool ran = false;    // the power was stepped: the user reacts to it
    };

    explicit VoicePowerFollower(Variant variant = Variant::Bounded);

    // One frame. With active false (not playing, no microphone yet) nothing
    // changes at all. scaledDelta advances the ramp time.
    Step Update(bool active, float loudness, float scaledDelta);

    Variant variant() const { return _variant; }

    FollowerCurve _powerSpeedMulCurve;
    float _upSpeed = 5;
    float _downSpeed = 10;
    float _preLoudness = 0;
    float _currentTime = 0;
    float _power = 0;
    bool _isHolded = false;

private:
    Variant _variant;
};

}  // namespace MiniGames
