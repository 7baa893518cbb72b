/*
 * Lists the cameras, opens them by name and drives the playing textures. The list is built on
 * first use and kept until the mode changes; _devices and _paths are filled in step, so one index
 * serves both. BeginFrame passes a single time to each registered texture's Tick.
 */
#include "engine/device/WebCamSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/TestPatternCamera.h"
#include "engine/device/V4l2Camera.h"
#include "engine/device/WebCamTexture.h"

namespace engine {

WebCamSystem::WebCamSystem() {
    Engine* e = Engine::TryCurrent();
    // Headless runs never touch real cameras.
    _mode = (!e || e->config().headless) ? WebCamMode::TestPicture : WebCamMode::Auto;
}

void WebCamSystem::set_mode(WebCamMode m) {
    _mode = m;
    // Only marks the list stale; the next devices() or Open rescans.
    _scanned = false;
}

void WebCamSystem::Scan() {
    _devices.clear();
    _paths.clear();
    if (_mode == WebCamMode::Auto)
        for (auto& f : V4l2Camera::Enumerate()) {
            _devices.push_back(f.device);
            _paths.push_back(f.path);
        }
    // In Auto mode the test picture appears only when no real camera was found.
    if (_mode != WebCamMode::None && _devices.empty()) {
        _devices.push_back({TestPatternCamera::kDeviceName, true});
        _paths.emplace_back();
    }
    _scanned = true;
}

const std::vector<WebCamDevice>& WebCamSystem::devices() {
    if (!_scanned) Scan();
    return _devices;
}

std::unique_ptr<WebCamSource> WebCamSystem::Open(const std::string& device, int width, int height, float fps) {
    const auto& list = devices();
    for (size_t i = 0; i < list.size(); ++i) {
        // An empty name matches the first entry. Names may repeat, and then the earliest wins.
        if (!device.empty() && list[i].name != device) continue;
        if (_paths[i].empty()) return std::make_unique<TestPatternCamera>(width, height, fps);
        // Returns even when opening fails, so a null result is not followed by a try at another
        // camera.
        return V4l2Camera::Open(_paths[i], width, height);
    }
    return nullptr;
}

void WebCamSystem::Register(WebCamTexture* t) {
    // Registering twice has no effect, so a texture ticks once per frame.
    if (std::find(_playing.begin(), _playing.end(), t) == _playing.end()) _playing.push_back(t);
}

void WebCamSystem::Unregister(WebCamTexture* t) { std::erase(_playing, t); }

void WebCamSystem::BeginFrame() {
    double now = Engine::Current().time().unscaledTime;
    // Looping over a copy keeps the iteration valid if _playing changes during a Tick.
    auto playing = _playing;
    for (WebCamTexture* t : playing) t->Tick(now);
}

}  // namespace engine
