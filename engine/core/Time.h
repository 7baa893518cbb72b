#pragma once
#include <cstdint>

namespace engine {

// Frame timing: scaled game time (frozen by a time scale of 0), unscaled real
// time, and the fixed step used by physics and FixedUpdate.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();          // scaled time since start
    static float unscaledTime();  // real time since start (frame-based)
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float v);
    static float fixedTime();
    static float timeScale();
    static void set_timeScale(float v);
    static float maximumDeltaTime();
    static int frameCount();
    static bool inFixedTimeStep();
    static float smoothDeltaTime();
};

// Raw timing state owned by the engine context.
struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 1.0f / 60.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedAccumulator = 0;
    int frameCount = 0;
    bool inFixedStep = false;
    float fixedStepDelta = 0.02f;  // delta seen by code inside a fixed step
};

}  // namespace engine
