#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// An RGBA8 picture kept on the CPU and uploaded to the renderer when drawn after
// Apply(). Pixels are packed 0xRRGGBBAA (as Color::ToRGBA32); row 0 is the bottom.
class Texture2D : public Texture {
public:
    ENGINE_TYPE_NAME("Texture2D")
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height);

    int width() const override { return _width; }
    int height() const override { return _height; }

    // Out-of-range reads give clear; out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    uint32_t GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, uint32_t rgba);
    const std::vector<uint32_t>& GetPixels32() const { return _pixels; }
    // Needs width*height pixels; a wrong size is refused with an error.
    void SetPixels32(const std::vector<uint32_t>& pixels);
    // Direct access for code that fills pixels in bulk (call Apply afterwards).
    uint32_t* data() { return _pixels.data(); }
    void Fill(Color c);
    // Resizes (contents cleared).
    void Reinitialize(int width, int height);

    // Marks the pixels for upload; the upload happens when the texture is next drawn.
    void Apply();
    // PNG bytes (top row first, as image files store them); empty on failure.
    std::vector<uint8_t> EncodeToPNG() const;
    // Copies a rectangle (pixels, origin bottom-left) of the frame being rendered,
    // or of RenderTexture::active() when one is set, to (destX, destY) here.
    // Valid at the end of the frame (after rendering). Call Apply to draw the result.
    void ReadPixels(Rect source, int destX, int destY);

    SDL_Texture* NativeTexture() const override;
    bool isOpaque() const override { return _opaque; }
    PixelImage UploadedPixels() const override;

private:
    int _width, _height;
    std::vector<uint32_t> _pixels;
    mutable std::vector<uint32_t> _upload;  // ARGB, top row first, tiny pictures repeated
    mutable int _uploadW = 0, _uploadH = 0;
    mutable uint64_t _uploadGeneration = 0;
    mutable bool _dirty = true;
    mutable bool _opaque = false;
};

}  // namespace engine
