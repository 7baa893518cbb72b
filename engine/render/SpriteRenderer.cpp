/*
 * Turns a sprite into textured screen quads. Render() skips what cannot be seen, builds the
 * object's matrix with any mirroring and passes the local rectangle to the simple or the 9-slice
 * path. Both paths project their points through the camera, then offer a draw callback to
 * RunShader() and call it themselves when that returns false.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics2D.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    Vector2 s = drawMode == SpriteDrawMode::Sliced ? size : sprite->WorldSize();
    // Puts the pivot at the local origin: 200 by 100 pixels at 100 per unit with a centred pivot
    // gives x -1, y -0.5, width 2, height 1.
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

Bounds SpriteRenderer::bounds() const {
    Rect r = LocalRect();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        // The two bits of i choose the corner: 0 is (x, y), 3 is (xMax, yMax). All four are needed
        // because rotation can make any of them the extreme.
        Vector3 w(m * Vector4(i & 1 ? r.xMax() : r.x, i & 2 ? r.yMax() : r.y, 0, 1));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Bounds::MinMax(lo, hi);
}

void SpriteRenderer::Render(const Camera& camera) {
    if (!sprite || color.a <= 0.0f) return;
    Rect local = LocalRect();
    if (local.width <= 0 || local.height <= 0) return;
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Multiplied on the right, so mirroring happens in local space, about the pivot, before the
    // object's own transform.
    if (flipX || flipY) m = m * glm::scale(Matrix4x4(1.0f), Vector3(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f));
    if (drawMode == SpriteDrawMode::Sliced)
        DrawSliced(camera, m, local);
    else
        DrawSimple(camera, m, local);
}

namespace {
// Projects local points of the sprite plane; false when one lies behind the near plane.
bool Project(const Camera& camera, const Matrix4x4& m, const Vector2* local, int n, Vector2* out) {
    for (int i = 0; i < n; ++i) {
        Vector3 c = camera.ToCameraCached(Vector3(m * Vector4(local[i].x, local[i].y, 0.0f, 1.0f)));
        // One point too near gives up the whole sprite, since the callers then return without
        // drawing.
        if (!camera.orthographic && c.z < camera.nearClipPlane) return false;
        Vector3 s = camera.CameraToScreenCached(c);
        out[i] = Vector2(s.x, s.y);
    }
    return true;
}
}  // namespace

void SpriteRenderer::DrawSimple(const Camera& camera, const Matrix4x4& m, const Rect& r) {
    // Bottom-left, top-left, top-right, bottom-right; the texture corners below must keep this
    // order.
    const Vector2 local[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    Vector2 screen[4];
    if (!Project(camera, m, local, 4, screen)) return;
    Rect uv = sprite->UV();
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    auto draw = [&] { Graphics2D::DrawQuad(sprite->texture.get(), screen, uvs, color); };
    if (!RunShader(camera, screen, sprite.get(), color, draw)) draw();
}

void SpriteRenderer::DrawSliced(const Camera& camera, const Matrix4x4& m, const Rect& r) {
    const Sprite& s = *sprite;
    float ppu = s.pixelsPerUnit;
    float l = s.border.x / ppu, b = s.border.y / ppu, rr = s.border.z / ppu, t = s.border.w / ppu;
    // Borders wider than the rectangle shrink in proportion so they do not overlap: 1 and 3 in a
    // width of 2 become 0.5 and 1.5.
    if (l + rr > r.width && l + rr > 0) {
        float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    float tw = s.texture ? static_cast<float>(s.texture->width()) : 1.0f;
    float th = s.texture ? static_cast<float>(s.texture->height()) : 1.0f;
    const Rect& sr = s.rect;
    // Uses the full pixel borders even when the drawn ones were shrunk, so corners are squeezed,
    // not cropped.
    float us[4] = {sr.x / tw, (sr.x + s.border.x) / tw, (sr.xMax() - s.border.z) / tw, sr.xMax() / tw};
    float vs[4] = {sr.y / th, (sr.y + s.border.y) / th, (sr.yMax() - s.border.w) / th, sr.yMax() / th};
    Vector2 local[16], screen[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) local[j * 4 + i] = {xs[i], ys[j]};
    if (!Project(camera, m, local, 16, screen)) return;
    // Points are stored row by row, four to a row from the bottom, so these are the grid's outer
    // corners in the same order as in DrawSimple().
    const Vector2 outline[4] = {screen[0], screen[12], screen[15], screen[3]};
    auto draw = [&] {
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Zero borders, or borders that use up the whole size, leave patches with no area.
                if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
                const Vector2 q[4] = {screen[j * 4 + i], screen[(j + 1) * 4 + i], screen[(j + 1) * 4 + i + 1],
                                      screen[j * 4 + i + 1]};
                const Vector2 uv[4] = {{us[i], vs[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}};
                Graphics2D::DrawQuad(s.texture.get(), q, uv, color);
            }
    };
    if (!RunShader(camera, outline, sprite.get(), color, draw)) draw();
}

}  // namespace engine
