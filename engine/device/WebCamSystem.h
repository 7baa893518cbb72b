#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/device/WebCamDevice.h"
#include "engine/device/WebCamSource.h"

namespace engine {

class WebCamTexture;

// Auto: V4L2 cameras where there are any, else the test picture.
enum class WebCamMode { Auto, TestPicture, None };

// The cameras of one run and the frames of the playing camera textures, taken
// at the start of each frame.
class WebCamSystem : public EngineSystem {
public:
    WebCamSystem();

    WebCamMode mode() const { return _mode; }
    void set_mode(WebCamMode m);
    const std::vector<WebCamDevice>& devices();
    // Null when there is no such device or it does not open.
    std::unique_ptr<WebCamSource> Open(const std::string& device, int width, int height, float fps);

    void Register(WebCamTexture* t);
    void Unregister(WebCamTexture* t);

    void BeginFrame() override;
    int Order() const override { return -40; }

private:
    void Scan();

    WebCamMode _mode;
    bool _scanned = false;
    std::vector<WebCamDevice> _devices;
    std::vector<std::string> _paths;  // V4L2 device files, parallel to _devices ("" for the test picture)
    std::vector<WebCamTexture*> _playing;
};

}  // namespace engine
