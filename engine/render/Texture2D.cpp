/*
 * Keeps pixels in CPU memory and turns them into an SDL texture only when one is asked for. Pixel
 * writes change _pixels alone; Apply or Reinitialize sets _dirty, and the next NativeTexture call
 * with a current renderer converts the pixels into _upload, sends them to SDL and clears the flag.
 * A change of renderer forces the same path. UploadedPixels hands out the converted pixels, so it
 * has something to give only after NativeTexture has run.
 */
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
// Every upload's pixels get a number of their own, across all textures.
uint64_t NextUploadGeneration() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Red sits in the top byte and alpha in the lowest: 0xFF000080 gives red 255, green 0, blue 0,
// alpha 128.
Color Unpack(uint32_t p) {
    return Color::RGBA8(static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                        static_cast<uint8_t>(p));
}
}  // namespace

// Sizes below 1 become 1, so NativeTexture can divide by _width and _height and always has a row
// to read.
Texture2D::Texture2D(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u) {
    set_name("Texture2D");
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) { return std::make_shared<Texture2D>(width, height); }

Color Texture2D::GetPixel(int x, int y) const { return Unpack(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, c.ToRGBA32()); }

uint32_t Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture2D::SetPixel32(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = rgba;
}

void Texture2D::SetPixels32(const std::vector<uint32_t>& pixels) {
    if (pixels.size() != _pixels.size()) {
        Debug::LogErrorF("Texture2D.SetPixels32: {} pixels given for a {}x{} texture", pixels.size(), _width, _height);
        return;
    }
    _pixels = pixels;
}

void Texture2D::Fill(Color c) { std::fill(_pixels.begin(), _pixels.end(), c.ToRGBA32()); }

void Texture2D::Reinitialize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _pixels.assign(static_cast<size_t>(_width) * _height, 0u);
    // The old SDL texture has the former size and cannot be resized, so the next draw has to
    // create another.
    ReleaseNative();
    _dirty = true;
}

void Texture2D::Apply() { _dirty = true; }

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return PngCodec::Encode(_pixels, _width, _height); }

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    RenderSystem* rs = RenderSystem::Find();
    if (!rs || !rs->isOpen()) {
        Debug::LogWarning("Texture2D.ReadPixels: nothing is being rendered");
        return;
    }
    int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
    int sw = static_cast<int>(std::lround(source.width)), sh = static_cast<int>(std::lround(source.height));
    std::vector<uint32_t> src;
    int w = 0, h = 0;
    if (RenderTexture* rt = RenderTexture::active())
        src = rs->ReadTexturePixels(*rt, sx, sy, sw, sh, w, h);
    else
        src = rs->ReadFramePixels(sx, sy, sw, sh, w, h);
    // The loop covers the w and h reported by the read, not the requested size. SetPixel32 drops
    // what falls outside this texture, so the destination needs no clipping here.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel32(destX + x, destY + y, src[static_cast<size_t>(y) * w + x]);
}

SDL_Texture* Texture2D::NativeTexture() const {
    SDL_Renderer* r = RenderDevice::Current();
    if (!r) return nullptr;
    // SDL's software triangle rasteriser samples textures under 4 pixels on a side
    // wrongly, so tiny pictures are uploaded with each pixel repeated.
    const int kx = _width < 4 ? (4 + _width - 1) / _width : 1, ky = _height < 4 ? (4 + _height - 1) / _height : 1;
    // The factors round up to reach at least 4: a width of 3 gives kx = 6 / 3 = 2 and an upload 6
    // wide, a width of 1 gives kx = 4.
    const int uw = _width * kx, uh = _height * ky;
    if (!NativeIsCurrent()) {
        ReleaseNative();
        _native = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, uw, uh);
        if (!_native) {
            Debug::LogErrorF("Texture2D: cannot create a {}x{} texture: {}", _width, _height, SDL_GetError());
            return nullptr;
        }
        _nativeSerial = RenderDevice::CurrentSerial();
        SDL_SetTextureBlendMode(_native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_native, _filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        // A new SDL texture holds none of our pixels, so they are sent again even if nothing was
        // written since the last upload.
        _dirty = true;
    }
    if (_dirty) {
        // Our rows run bottom-up and pack RGBA; SDL wants top-down ARGB.
        std::vector<uint32_t>& up = _upload;
        up.resize(static_cast<size_t>(uw) * uh);
        _uploadW = uw;
        _uploadH = uh;
        uint32_t alphaAnd = 0xFF;
        // The low byte stays 0xFF only if every alpha is 0xFF; a single 0x80 among them clears
        // bits and makes the picture non-opaque.
        for (uint32_t p : _pixels) alphaAnd &= p;
        _opaque = (alphaAnd & 0xFF) == 0xFF;
        for (int y = 0; y < uh; ++y) {
            // With a height of 2 and ky = 2, upload rows 0 and 1 read source row 1, and rows 2 and
            // 3 read source row 0.
            const uint32_t* src = &_pixels[static_cast<size_t>(_height - 1 - y / ky) * _width];
            uint32_t* dst = &up[static_cast<size_t>(y) * uw];
            for (int x = 0; x < uw; ++x) {
                uint32_t p = src[x / kx];
                // Rotates alpha from the lowest byte to the top: 0x11223344 becomes 0x44112233.
                dst[x] = (p >> 8) | (p << 24);
            }
        }
        SDL_UpdateTexture(_native, nullptr, up.data(), uw * 4);
        // StretchCache keys its copies by this number, so a new one for each upload keeps it from
        // serving stretches of the former pixels.
        _uploadGeneration = NextUploadGeneration();
        _dirty = false;
    }
    return _native;
}

PixelImage Texture2D::UploadedPixels() const {
    // Between Apply and the next upload, _upload still holds the former pixels, so nothing is
    // returned.
    if (_dirty || _upload.empty()) return {};
    return {_upload.data(), _uploadW, _uploadH, _uploadGeneration};
}

}  // namespace engine
