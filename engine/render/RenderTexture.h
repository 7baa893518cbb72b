#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A texture cameras render into; drawn like any texture afterwards.
class RenderTexture : public Texture {
public:
    ENGINE_TYPE_NAME("RenderTexture")
    RenderTexture(int width, int height);
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    int width() const override { return _width; }
    int height() const override { return _height; }
    // Resizes (contents lost).
    void Resize(int width, int height);

    // The texture Texture2D::ReadPixels reads from (null: the frame).
    static RenderTexture* active();
    static void set_active(RenderTexture* rt);

    SDL_Texture* NativeTexture() const override;

private:
    int _width, _height;
};

}  // namespace engine
