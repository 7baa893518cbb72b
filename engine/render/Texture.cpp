/*
 * Ties an uploaded SDL texture to the serial of its renderer, so that it is destroyed only while
 * that renderer lives.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include "engine/render/RenderDevice.h"

namespace engine {

Texture::~Texture() { ReleaseNative(); }

void Texture::set_filterMode(FilterMode f) {
    _filter = f;
    if (_native && NativeIsCurrent())
        SDL_SetTextureScaleMode(_native, f == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void Texture::ReleaseNative() const {
    // A destroyed SDL renderer frees its own textures, so a handle left from one is only
    // forgotten.
    if (_native && RenderDevice::IsAlive(_nativeSerial)) SDL_DestroyTexture(_native);
    _native = nullptr;
    _nativeSerial = 0;
}

bool Texture::NativeIsCurrent() const {
    return _native && _nativeSerial != 0 && _nativeSerial == RenderDevice::CurrentSerial();
}

}  // namespace engine
