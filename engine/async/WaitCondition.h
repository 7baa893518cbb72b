#pragma once
#include <functional>

#include "engine/async/CancellationToken.h"

namespace engine {

// What a suspended routine or task waits for.
struct WaitCondition {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Until, While, Child, None };
    Kind kind = Kind::NextFrame;
    double until = 0;                  // Seconds: game time; RealSeconds: real time
    std::function<bool()> predicate;   // Until / While
    CancellationToken token;
};

}  // namespace engine
