#pragma once
#include <functional>

namespace engine {

class Engine;

// Drives an engine context frame by frame until quit: with the real clock (paced
// to the target frame rate) or with fixed 1/60 s frames as fast as possible.
struct MainLoopOptions {
    bool fast = false;
    int maxFrames = -1;       // quit after this many frames (-1: no limit)
    double maxSeconds = -1;   // quit after this much real (or simulated) time
};

class MainLoop {
public:
    // Runs until quit; sends application quit to every behaviour at the end.
    static int Run(Engine& engine, const MainLoopOptions& options,
                   const std::function<void(Engine&)>& perFrame = {});
};

}  // namespace engine
