#pragma once
#include <cstdint>

#include "engine/assets/Asset.h"
#include "engine/render/PixelImage.h"

struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear };

// Anything that can be drawn as a picture: CPU textures and render textures.
// Pixel rows run from the bottom up, like the screen.
class Texture : public Asset {
public:
    ENGINE_TYPE_NAME("Texture")
    ~Texture() override;

    virtual int width() const = 0;
    virtual int height() const = 0;
    FilterMode filterMode() const { return _filter; }
    void set_filterMode(FilterMode f);

    // The renderer's texture for drawing with the current renderer (uploads when
    // needed); null when nothing renders.
    virtual SDL_Texture* NativeTexture() const = 0;
    // True when every pixel is fully opaque (known after the upload): such
    // pictures are copied without blending, which is much cheaper in software.
    virtual bool isOpaque() const { return false; }
    // The pixels of the uploaded texture (as NativeTexture last uploaded them), for
    // drawing into a software frame without the renderer; empty when not kept.
    virtual PixelImage UploadedPixels() const { return {}; }

protected:
    // Drops the uploaded texture (when its renderer is still alive).
    void ReleaseNative() const;
    // True when the uploaded texture belongs to the current renderer.
    bool NativeIsCurrent() const;
    mutable SDL_Texture* _native = nullptr;
    mutable uint64_t _nativeSerial = 0;
    FilterMode _filter = FilterMode::Bilinear;
};

}  // namespace engine
