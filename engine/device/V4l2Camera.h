#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/device/WebCamDevice.h"
#include "engine/device/WebCamSource.h"

namespace engine {

// A Video4Linux2 camera (YUYV frames, memory-mapped buffers, non-blocking reads).
// Desktop webcams face the player, so they count as front cameras and, like a
// phone's, deliver their picture vertically mirrored.
class V4l2Camera : public WebCamSource {
public:
    struct Found {
        WebCamDevice device;
        std::string path;  // /dev/videoN
    };
    static std::vector<Found> Enumerate();
    // Null when the device does not stream YUYV.
    static std::unique_ptr<V4l2Camera> Open(const std::string& path, int requestedWidth, int requestedHeight);
    ~V4l2Camera() override;

    int width() const override { return _w; }
    int height() const override { return _h; }
    bool verticallyMirrored() const override { return true; }
    bool Grab(double now, std::vector<uint32_t>& pixels) override;

private:
    V4l2Camera() = default;
    struct Buffer {
        void* start = nullptr;
        size_t length = 0;
    };
    int _fd = -1;
    int _w = 0, _h = 0, _stride = 0;
    std::vector<Buffer> _buffers;
    bool _streaming = false;
};

}  // namespace engine
