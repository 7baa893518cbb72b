/*
 * Feeds camera frames into a Texture2D that the size, pixel and drawing calls read from. Play
 * opens a source and registers with WebCamSystem, whose BeginFrame then calls Tick to pull a frame
 * through _grab into _frame. Pause unregisters but keeps the source open, while Stop also releases
 * it. Registration must end before the object dies, because the system holds plain pointers.
 */
#include "engine/device/WebCamTexture.h"

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/WebCamSystem.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// With create false, or during shutdown, the system is only looked up, so tearing down a texture
// doesn't bring a new one into being. Callers must handle null.
WebCamSystem* System(bool create) {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    return create && !e->isShuttingDown() ? &e->GetSystem<WebCamSystem>() : e->FindSystem<WebCamSystem>();
}
}  // namespace

WebCamTexture::WebCamTexture() : WebCamTexture(std::string()) {}
WebCamTexture::WebCamTexture(int w, int h) : WebCamTexture(std::string(), w, h) {}
WebCamTexture::WebCamTexture(std::string deviceName, int w, int h, int fps)
    : _deviceName(std::move(deviceName)), _reqW(w), _reqH(h), _reqFps(static_cast<float>(fps)) {
    set_name("WebCamTexture");
    // A placeholder, so size and pixel queries have a texture to read before the first Play.
    _frame = Texture2D::Create(16, 16);
}

WebCamTexture::~WebCamTexture() {
    if (WebCamSystem* s = System(false)) s->Unregister(this);
}

std::vector<WebCamDevice> WebCamTexture::devices() {
    WebCamSystem* s = System(true);
    return s ? s->devices() : std::vector<WebCamDevice>{};
}

void WebCamTexture::set_deviceName(std::string name) { _deviceName = std::move(name); }

void WebCamTexture::Play() {
    if (_playing) return;
    WebCamSystem* s = System(true);
    if (!s) return;
    // Resuming reuses the source that Pause kept, so the camera isn't opened again and the last
    // picture stays in place.
    if (_paused && _source) {
        _paused = false;
        _playing = true;
        s->Register(this);
        return;
    }
    _source = s->Open(_deviceName, _reqW, _reqH, _reqFps);
    if (!_source) {
        Debug::LogWarning("WebCamTexture: cannot start the camera '" + _deviceName + "'");
        return;
    }
    // An empty name made Open take the first device, so that device's name is recorded.
    if (_deviceName.empty() && !s->devices().empty()) _deviceName = s->devices().front().name;
    // Tick copies only frames whose pixel count matches this size.
    _frame->Reinitialize(_source->width(), _source->height());
    _playing = true;
    _paused = false;
    s->Register(this);
}

void WebCamTexture::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
    _updated = false;
    if (WebCamSystem* s = System(false)) s->Unregister(this);
}

void WebCamTexture::Stop() {
    _playing = false;
    _paused = false;
    _updated = false;
    // Dropping the source closes a real camera's device, so the next Play opens one afresh.
    _source.reset();
    if (WebCamSystem* s = System(false)) s->Unregister(this);
}

int WebCamTexture::width() const { return _frame->width(); }
int WebCamTexture::height() const { return _frame->height(); }

const std::vector<uint32_t>& WebCamTexture::GetPixels32() const { return _frame->GetPixels32(); }

void WebCamTexture::CopyTo(Texture2D& target) const {
    if (target.width() != width() || target.height() != height()) target.Reinitialize(width(), height());
    target.SetPixels32(_frame->GetPixels32());
    target.Apply();
}

SDL_Texture* WebCamTexture::NativeTexture() const { return _frame->NativeTexture(); }

void WebCamTexture::Tick(double now) {
    // Cleared before any early return, so the flag stays true only until the next Tick.
    _updated = false;
    if (!_playing || !_source) return;
    if (!_source->Grab(now, _grab)) return;
    size_t n = static_cast<size_t>(_frame->width()) * static_cast<size_t>(_frame->height());
    // Guards the copy below, which writes exactly n pixels into _frame.
    if (_grab.size() != n) return;
    std::memcpy(_frame->data(), _grab.data(), n * sizeof(uint32_t));
    // Follows the direct write through data(), as CopyTo does after SetPixels32.
    _frame->Apply();
    _updated = true;
}

}  // namespace engine
