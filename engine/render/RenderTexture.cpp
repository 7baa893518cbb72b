/*
 * A render texture is just a size until its SDL texture is asked for; the target is then created
 * on the current renderer and kept until a resize or a change of renderer discards it.
 */
#include "engine/render/RenderTexture.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
RenderTexture* g_active = nullptr;
}

// Sizes are raised to at least 1, so 0 x -5 becomes 1 x 1.
RenderTexture::RenderTexture(int width, int height) : _width(std::max(1, width)), _height(std::max(1, height)) {
    set_name("RenderTexture");
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

void RenderTexture::Resize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    ReleaseNative();
}

RenderTexture* RenderTexture::active() { return g_active; }
void RenderTexture::set_active(RenderTexture* rt) { g_active = rt; }

SDL_Texture* RenderTexture::NativeTexture() const {
    SDL_Renderer* r = RenderDevice::Current();
    if (!r) return nullptr;
    // An SDL texture belongs to the renderer that made it, so one left from an earlier renderer is
    // released and created again, empty.
    if (!NativeIsCurrent()) {
        ReleaseNative();
        _native = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
        if (!_native) {
            Debug::LogErrorF("RenderTexture: cannot create a {}x{} target: {}", _width, _height, SDL_GetError());
            return nullptr;
        }
        _nativeSerial = RenderDevice::CurrentSerial();
        SDL_SetTextureBlendMode(_native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_native, _filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return _native;
}

}  // namespace engine
