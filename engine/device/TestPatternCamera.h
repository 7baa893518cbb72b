#pragma once
#include "engine/device/WebCamSource.h"

namespace engine {

// A generated moving picture that stands in for a phone's front camera: a soft
// gradient, a smiling face that drifts and blinks, and a colour bar with a
// sweeping marker. Frames follow the frame clock, so runs are repeatable.
class TestPatternCamera : public WebCamSource {
public:
    static constexpr const char* kDeviceName = "Front Camera (test picture)";

    TestPatternCamera(int requestedWidth, int requestedHeight, float fps);
    int width() const override { return _w; }
    int height() const override { return _h; }
    bool verticallyMirrored() const override { return true; }
    bool Grab(double now, std::vector<uint32_t>& pixels) override;

    // The picture at a moment, upright (row 0 at the bottom).
    static void Draw(std::vector<uint32_t>& pixels, int w, int h, double t);

private:
    int _w, _h;
    float _fps;
    long long _lastFrame = -1;
    std::vector<uint32_t> _upright;
};

}  // namespace engine
