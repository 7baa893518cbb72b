#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

// Draws a sprite on its object's XY plane: size from the sprite's pixels and
// pixels-per-unit (Simple) or the given size with 9-slice borders (Sliced),
// placed by the sprite's pivot, tinted, optionally mirrored.
class SpriteRenderer : public Renderer {
public:
    ENGINE_TYPE_NAME("SpriteRenderer")
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // world units, Sliced mode

    Bounds bounds() const override;
    const void* BatchKey() const override { return sprite ? sprite->texture.get() : nullptr; }
    void Render(const Camera& camera) override;

    // Local rectangle (before the object's transform) the sprite covers.
    Rect LocalRect() const;

private:
    void DrawSimple(const Camera& camera, const Matrix4x4& m, const Rect& local);
    void DrawSliced(const Camera& camera, const Matrix4x4& m, const Rect& local);
};

}  // namespace engine
