#pragma once
#include <string>

namespace engine {

// A call placed at a time of a clip: the named handler of the animated object's
// behaviours runs when playback passes it.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

}  // namespace engine
