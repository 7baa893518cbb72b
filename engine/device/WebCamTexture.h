#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/WebCamDevice.h"
#include "engine/device/WebCamSource.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D;

// A live camera picture as a texture: drawable like any texture, its pixels
// readable (RGBA packed 0xRRGGBBAA, row 0 at the bottom). A new frame arrives at
// the start of a frame while it plays; didUpdateThisFrame tells when. The size is
// 16 x 16 until the camera has opened, then the camera's own.
class WebCamTexture : public Texture {
public:
    ENGINE_TYPE_NAME("WebCamTexture")
    WebCamTexture();
    WebCamTexture(int requestedWidth, int requestedHeight);
    explicit WebCamTexture(std::string deviceName, int requestedWidth = 0, int requestedHeight = 0,
                           int requestedFPS = 0);
    ~WebCamTexture() override;

    static std::vector<WebCamDevice> devices();

    const std::string& deviceName() const { return _deviceName; }
    void set_deviceName(std::string name);  // takes effect at the next Play
    int requestedWidth() const { return _reqW; }
    int requestedHeight() const { return _reqH; }
    float requestedFPS() const { return _reqFps; }

    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return _playing; }

    int width() const override;
    int height() const override;
    int videoRotationAngle() const { return _source ? _source->rotationAngle() : 0; }
    bool videoVerticallyMirrored() const { return _source && _source->verticallyMirrored(); }
    bool didUpdateThisFrame() const { return _updated; }

    const std::vector<uint32_t>& GetPixels32() const;
    // Copies the current picture into a texture (resized to match) and applies it.
    void CopyTo(Texture2D& target) const;

    SDL_Texture* NativeTexture() const override;

    // Called by the camera system at the start of each frame while registered.
    void Tick(double now);

private:
    std::string _deviceName;
    int _reqW = 0, _reqH = 0;
    float _reqFps = 0;
    std::unique_ptr<WebCamSource> _source;
    std::shared_ptr<Texture2D> _frame;
    std::vector<uint32_t> _grab;
    bool _playing = false;
    bool _paused = false;
    bool _updated = false;
};

}  // namespace engine
