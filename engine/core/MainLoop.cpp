/*
 * Steps an engine by measured or fixed time until quit is requested or a limit is reached, calling
 * the optional callback after each frame, then sends application quit.
 */
#include "engine/core/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace engine {

int MainLoop::Run(Engine& engine, const MainLoopOptions& o, const std::function<void(Engine&)>& perFrame) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    double simulated = 0;
    int frames = 0;
    const float fixedDt = 1.0f / 60.0f;
    while (!engine.quitRequested()) {
        float dt;
        if (o.fast) {
            dt = fixedDt;
        } else {
            auto now = clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
            // On the first pass almost no time has passed since the clock was started, so a
            // nominal 1/60 s replaces the measured step.
            if (frames == 0) dt = fixedDt;
        }
        engine.Frame(dt);
        if (perFrame) perFrame(engine);
        ++frames;
        simulated += dt;
        // Limits are tested after the frame, so even maxFrames = 0 runs one frame.
        if (o.maxFrames >= 0 && frames >= o.maxFrames) break;
        if (o.maxSeconds >= 0 && simulated >= o.maxSeconds) break;
        if (!o.fast) {
            int fps = Application::targetFrameRate();
            if (fps <= 0) fps = 60;
            // The deadline counts from the frame's start, so work time is part of the budget; a
            // late frame does not sleep.
            auto frameEnd = last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    engine.SendApplicationQuit();
    return 0;
}

}  // namespace engine
