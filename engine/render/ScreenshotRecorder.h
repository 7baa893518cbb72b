#pragma once
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

// Writes the rendered frame as numbered PNG files (frame_00001.png, ...) into a
// folder every given number of seconds of unscaled time, the first after the first frame.
class ScreenshotRecorder : public EngineSystem {
public:
    void Start(double intervalSeconds, std::string folder);
    void Stop() { _folder.clear(); }
    int written() const { return _written; }

    void EndFrame() override;
    int Order() const override { return 200; }

private:
    double _interval = 1.0;
    double _next = 0.0;
    std::string _folder;
    int _written = 0;
};

}  // namespace engine
