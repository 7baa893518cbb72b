/*
 * Static accessors that forward to the TimeState of whichever engine is current at the call, so no
 * timing is kept here.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() {
    auto& t = T();
    // Code running inside a fixed step sees the fixed step length here, so the same movement code
    // works from Update and FixedUpdate.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::time() {
    auto& t = T();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::timeAsDouble() { return T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// Zero, negative and NaN inputs fail the comparison and store 0.0001, which keeps the step above
// zero.
void Time::set_fixedDeltaTime(float v) { T().fixedDeltaTime = v > 0.0001f ? v : 0.0001f; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::timeScale() { return T().timeScale; }
// Negative scales become 0, so scaled time can freeze but not run backwards.
void Time::set_timeScale(float v) { T().timeScale = v < 0 ? 0 : v; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
int Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }
float Time::smoothDeltaTime() { return T().smoothDeltaTime; }

}  // namespace engine
