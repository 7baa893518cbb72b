#include "engine/render/Graphics2D.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
Graphics2D* g_active = nullptr;
constexpr size_t kMaxBatchVertices = 16384;

SDL_Color ToSdl(const Color& c) {
    auto b = [](float f) {
        f = f <= 0.0f ? 0.0f : (f >= 1.0f ? 1.0f : f);
        return static_cast<Uint8>(f * 255.0f + 0.5f);
    };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

uint32_t Pack(const SDL_Color& c) {
    return uint32_t(c.r) | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16) | (uint32_t(c.a) << 24);
}
SDL_Color Unpack(uint32_t p) {
    return SDL_Color{static_cast<Uint8>(p), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p >> 16),
                     static_cast<Uint8>(p >> 24)};
}

SDL_Texture* NativeOf(const Texture* t) { return t ? t->NativeTexture() : nullptr; }

Vector2 Apply(const glm::mat3& m, Vector2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

// Exit point of a ray from c (inside or on the unit square) in direction d.
Vector2 ExitUnitSquare(Vector2 c, Vector2 d) {
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    if (t > 1e8f) t = 0;
    return c + d * std::max(0.0f, t);
}

Vector2 Dir(float deg) { return {std::cos(deg * Mathf::Deg2Rad), std::sin(deg * Mathf::Deg2Rad)}; }
}  // namespace

Graphics2D::Graphics2D() {
    _verts.reserve(4096);
    _indices.reserve(6144);
}

Graphics2D::~Graphics2D() {
    if (g_active == this) g_active = _previous;
}

Graphics2D* Graphics2D::Active() { return g_active; }
bool Graphics2D::IsActive() { return g_active != nullptr; }

Vector2 Graphics2D::TargetSize() {
    Graphics2D* g = Active();
    return g ? Vector2(static_cast<float>(g->_w), static_cast<float>(g->_h)) : Vector2(0);
}

void Graphics2D::Begin(SDL_Renderer* renderer, int targetWidth, int targetHeight, SDL_Surface* softwareFrame) {
    _renderer = renderer;
    _w = targetWidth;
    _h = targetHeight;
    if (!softwareFrame || softwareFrame->w != _w || softwareFrame->h != _h || !TargetFrame(softwareFrame))
        _raster.SetTarget(nullptr, 0, 0, 0);
    _batchTexture = nullptr;
    _batchImage = {};
    _batchOpaque = false;
    _verts.clear();
    _indices.clear();
    _clips.clear();
    _matrices.clear();
    _identity = true;
    _drawCalls = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (g_active != this) {
        _previous = g_active;
        g_active = this;
    }
}

bool Graphics2D::TargetFrame(SDL_Surface* frame) {
    if (!frame || frame->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(frame)) return false;
    _raster.SetTarget(static_cast<uint32_t*>(frame->pixels), frame->pitch / 4, frame->w, frame->h);
    return true;
}

bool Graphics2D::ClearLater(SDL_Renderer* renderer, SDL_Surface* frame, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!TargetFrame(frame)) return false;
    // What SDL still holds lands first; SDL draws nothing more until FinishClear.
    SDL_RenderFlush(renderer);
    _raster.ClearLater({r, g, b, a});
    return true;
}

void Graphics2D::FinishClear() { _raster.FinishClear(); }

void Graphics2D::End() {
    FlushBatch();
    if (_renderer && !_clips.empty()) SDL_RenderSetClipRect(_renderer, nullptr);
    _clips.clear();
    _matrices.clear();
    _identity = true;
    if (g_active == this) g_active = _previous;
    _previous = nullptr;
}

void Graphics2D::Flush() {
    if (Graphics2D* g = Active()) g->FlushBatch();
}

namespace {
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

// SDL's software renderer turns a pair of triangles that make a textured,
// axis-aligned rectangle into a blit. It does so only for pairs split along one
// of the diagonals (top-left to bottom-right in its y-down corners), and it gets
// the picture wrong when the texture runs across the rectangle turned or
// mirrored along the diagonal, which a blit cannot show. Pairs split the other
// way are re-split so they blit (much faster than the triangle rasteriser);
// turned ones get an empty triangle between them so they are drawn as triangles.
int Graphics2D::ClassifyPair(const int* idx, int slotIndex[4]) const {
    const SDL_Vertex* v[6];
    for (int k = 0; k < 6; ++k) v[k] = &_verts[static_cast<size_t>(idx[k])];
    float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
    for (auto* q : v) {
        x0 = std::min(x0, q->position.x);
        x1 = std::max(x1, q->position.x);
        y0 = std::min(y0, q->position.y);
        y1 = std::max(y1, q->position.y);
    }
    // Corner slots: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left (y down).
    const SDL_Vertex* slot[4] = {nullptr, nullptr, nullptr, nullptr};
    int inFirst[4] = {0, 0, 0, 0}, inSecond[4] = {0, 0, 0, 0};
    bool rect = x1 > x0 && y1 > y0;
    for (int k = 0; k < 6 && rect; ++k) {
        const SDL_FPoint& p = v[k]->position;
        bool left = p.x == x0, top = p.y == y0;
        if ((!left && p.x != x1) || (!top && p.y != y1)) rect = false;
        int sIdx = top ? (left ? 0 : 1) : (left ? 3 : 2);
        if (slot[sIdx] &&
            (slot[sIdx]->tex_coord.x != v[k]->tex_coord.x || slot[sIdx]->tex_coord.y != v[k]->tex_coord.y))
            rect = false;
        slot[sIdx] = v[k];
        slotIndex[sIdx] = idx[k];
        (k < 3 ? inFirst : inSecond)[sIdx]++;
    }
    rect = rect && slot[0] && slot[1] && slot[2] && slot[3];
    // Both triangles hold a corner once each and share two: a true split rectangle.
    for (int k = 0; rect && k < 4; ++k)
        if (inFirst[k] > 1 || inSecond[k] > 1 || inFirst[k] + inSecond[k] == 0) rect = false;
    if (!rect || !SameColor(slot[0]->color, slot[1]->color) || !SameColor(slot[0]->color, slot[2]->color) ||
        !SameColor(slot[0]->color, slot[3]->color))
        return -1;
    bool straight = slot[0]->tex_coord.x == slot[3]->tex_coord.x && slot[1]->tex_coord.x == slot[2]->tex_coord.x &&
                    slot[0]->tex_coord.y == slot[1]->tex_coord.y && slot[3]->tex_coord.y == slot[2]->tex_coord.y;
    bool otherDiagonal = inFirst[1] && inSecond[1] && inFirst[3] && inSecond[3];
    return !straight ? 2 : (otherDiagonal ? 1 : 0);
}

// SDL's software renderer turns a pair of triangles that make a textured,
// axis-aligned rectangle into a blit. It does so only for pairs split along one
// of the diagonals (top-left to bottom-right in its y-down corners), and it gets
// the picture wrong when the texture runs across the rectangle turned or
// mirrored along the diagonal, which a blit cannot show. Pairs split the other
// way are re-split so they blit (much faster than the triangle rasteriser);
// turned ones get an empty triangle between them so they are drawn as triangles.
void Graphics2D::ResplitRectanglePairs() {
    const size_t tris = _indices.size() / 3;
    if (tris < 2) return;
    _fixedIndices.clear();
    size_t t = 0;
    while (t < tris) {
        int* idx = &_indices[t * 3];
        int slotIndex[4] = {-1, -1, -1, -1};
        int action = t + 1 < tris ? ClassifyPair(idx, slotIndex) : -1;
        if (action < 0) {
            _fixedIndices.insert(_fixedIndices.end(), idx, idx + 3);
            t += 1;
            continue;
        }
        if (action == 1) {
            const int order[6] = {0, 1, 2, 2, 3, 0};
            for (int k = 0; k < 6; ++k) idx[k] = slotIndex[order[k]];
        }
        _fixedIndices.insert(_fixedIndices.end(), idx, idx + 3);
        if (action == 2) _fixedIndices.insert(_fixedIndices.end(), {idx[0], idx[0], idx[0]});
        _fixedIndices.insert(_fixedIndices.end(), idx + 3, idx + 6);
        t += 2;
    }
    _indices.swap(_fixedIndices);
}

void Graphics2D::SendTriangles(const std::vector<int>& indices) {
    _raster.FinishClear();
    SDL_RenderGeometry(_renderer, _batchTexture, _verts.data(), static_cast<int>(_verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

namespace {
int TexelEdge(float t, float size) { return static_cast<int>(t * size); }  // truncated, as SDL's blit path
}  // namespace

// A rectangle pair drawn as SDL's software renderer draws it: a fill, or a blit
// of the texel rectangle its corners' texture coordinates truncate to, onto the
// rectangle whose corner and size are truncated.
bool Graphics2D::DrawRectanglePair(const int slotIndex[4]) {
    const SDL_Vertex& tl = _verts[static_cast<size_t>(slotIndex[0])];
    const SDL_Vertex& br = _verts[static_cast<size_t>(slotIndex[2])];
    const float x = tl.position.x, y = tl.position.y, w = br.position.x - x, h = br.position.y - y;
    if (!(std::fabs(x) < 1e7f && std::fabs(y) < 1e7f && w < 1e7f && h < 1e7f)) return false;
    // SDL truncates the corner and the size each (towards zero) before it blits.
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    int iw = static_cast<int>(w), ih = static_cast<int>(h);
    if (!_batchTexture) {
        // Fills are at least a pixel across.
        iw = std::max(iw, 1);
        ih = std::max(ih, 1);
    }
    SoftwareRasterizer::Box dst{ix, iy, ix + iw, iy + ih};
    SoftwareRasterizer::Rgba c{tl.color.r, tl.color.g, tl.color.b, tl.color.a};
    if (!_batchTexture) {
        _raster.FillRect(dst, c, !_batchOpaque);
        return true;
    }
    int sx0 = TexelEdge(tl.tex_coord.x, _texW), sx1 = TexelEdge(br.tex_coord.x, _texW);
    int sy0 = TexelEdge(tl.tex_coord.y, _texH), sy1 = TexelEdge(br.tex_coord.y, _texH);
    bool flipX = sx1 < sx0, flipY = sy1 < sy0;
    if (flipX) std::swap(sx0, sx1);
    if (flipY) std::swap(sy0, sy1);
    // No texels across (a 9-slice's empty centre and the border pieces beside it):
    // the texel column or row at the coordinate is stretched over the rectangle.
    const int texW = static_cast<int>(_texW), texH = static_cast<int>(_texH);
    if (sx1 == sx0) {
        sx0 = std::clamp(sx0, 0, texW - 1);
        sx1 = sx0 + 1;
    }
    if (sy1 == sy0) {
        sy0 = std::clamp(sy0, 0, texH - 1);
        sy1 = sy0 + 1;
    }
    _raster.CopyRect(_batchImage, {sx0, sy0, sx1, sy1}, dst, flipX, flipY, _batchBilinear, c, !_batchOpaque);
    return true;
}

bool Graphics2D::CornersDiffer(const int idx[3]) const {
    const SDL_Color& a = _verts[static_cast<size_t>(idx[0])].color;
    return !SameColor(a, _verts[static_cast<size_t>(idx[1])].color) || !SameColor(a, _verts[static_cast<size_t>(idx[2])].color);
}

bool Graphics2D::DrawTriangleInSoftware(const int idx[3]) {
    SoftwareRasterizer::Corner c[3];
    SoftwareRasterizer::Rgba colors[3];
    for (int k = 0; k < 3; ++k) {
        const SDL_Vertex& v = _verts[static_cast<size_t>(idx[k])];
        c[k] = {v.position.x, v.position.y, v.tex_coord.x * _texW, v.tex_coord.y * _texH};
        colors[k] = {v.color.r, v.color.g, v.color.b, v.color.a};
    }
    const SoftwareRasterizer::Rgba& tint = colors[0];
    if (CornersDiffer(idx)) return !_batchTexture && _raster.ShadeTriangle(c, colors, !_batchOpaque);
    if (!_batchTexture) return _raster.FillTriangle(c, tint, !_batchOpaque);
    return _raster.DrawTriangle(_batchImage, c, _batchBilinear, tint, !_batchOpaque);
}

void Graphics2D::DrawBatchInSoftware() {
    // Whatever SDL still holds must land first.
    SDL_RenderFlush(_renderer);
    _fixedIndices.clear();
    auto sendPending = [&] {
        if (_fixedIndices.empty()) return;
        SendTriangles(_fixedIndices);
        SDL_RenderFlush(_renderer);
        _fixedIndices.clear();
    };
    // Triangles are drawn directly but textured ones whose corners differ in
    // colour: those go through SDL, in order with the rest.
    auto triangle = [&](const int idx[3]) {
        if (_batchTexture && CornersDiffer(idx)) {
            _fixedIndices.insert(_fixedIndices.end(), idx, idx + 3);
            return;
        }
        sendPending();
        if (!DrawTriangleInSoftware(idx)) _fixedIndices.insert(_fixedIndices.end(), idx, idx + 3);
    };
    const size_t tris = _indices.size() / 3;
    size_t t = 0;
    while (t < tris) {
        int* idx = &_indices[t * 3];
        int slotIndex[4] = {-1, -1, -1, -1};
        int action = t + 1 < tris ? ClassifyPair(idx, slotIndex) : -1;
        if (action == 0 || action == 1) {
            // Rectangles are fills and copies, as SDL blits them; ones too far off
            // the frame for that are two triangles.
            sendPending();
            if (!DrawRectanglePair(slotIndex)) {
                const int first[3] = {slotIndex[0], slotIndex[1], slotIndex[2]};
                const int second[3] = {slotIndex[2], slotIndex[3], slotIndex[0]};
                triangle(first);
                triangle(second);
            }
            t += 2;
            continue;
        }
        // A pair whose texture runs turned is two triangles, like any other.
        triangle(idx);
        if (action == 2) triangle(idx + 3);
        t += action == 2 ? 2 : 1;
    }
    sendPending();
}

void Graphics2D::FlushBatch() {
    if (!_indices.empty() && _renderer) {
        const bool software = _raster.hasTarget() && (!_batchTexture || _batchImage.pixels);
        if (_batchTexture && !software) ResplitRectanglePairs();
        SDL_BlendMode mode = _batchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (_batchTexture)
            SDL_SetTextureBlendMode(_batchTexture, mode);
        else
            SDL_SetRenderDrawBlendMode(_renderer, mode);
        if (software)
            DrawBatchInSoftware();
        else
            SendTriangles(_indices);
        ++_drawCalls;
    }
    _verts.clear();
    _indices.clear();
}

void Graphics2D::SetTexture(const Texture* texture, SDL_Texture* t, bool opaque) {
    if (t != _batchTexture || opaque != _batchOpaque) {
        FlushBatch();
        _batchOpaque = opaque;
        if (t == _batchTexture) return;
        _batchTexture = t;
        _batchImage = texture && t ? texture->UploadedPixels() : PixelImage{};
        _batchBilinear = !texture || texture->filterMode() == FilterMode::Bilinear;
        int w = 1, h = 1;
        if (t) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        _texW = static_cast<float>(w);
        _texH = static_cast<float>(h);
    }
}

void Graphics2D::Reserve(size_t vertices, size_t) {
    if (_verts.size() + vertices > kMaxBatchVertices) FlushBatch();
}

void Graphics2D::Push(Vector2 p, uint32_t color, float u, float v) {
    if (!_identity) p = Apply(_matrices.back(), p);
    PushTransformed(p, color, u, v);
}

namespace {
// Texture coordinates on a texel edge are nudged a thousandth of a texel inwards:
// SDL's software blit path truncates u*width to pick its source rectangle, and
// 1 - v rounding just below an edge would shift the picture by a whole texel.
float SnapToTexel(float t, float size) {
    float k = t * size;
    float r = std::nearbyint(k);
    if (std::fabs(k - r) < 0.01f) return r >= size ? 1.0f : (r <= 0.0f ? 0.0f : (r + 0.001f) / size);
    return t;
}
}  // namespace

void Graphics2D::PushTransformed(Vector2 p, uint32_t color, float u, float v) {
    SDL_Vertex sv;
    // Positions go to a 1/16-pixel grid: corners that two triangles share but that
    // differ by rounding error become equal, so the software rasteriser leaves no
    // cracks between them.
    float x = std::nearbyint(p.x * 16.0f) * (1.0f / 16.0f);
    float y = std::nearbyint((static_cast<float>(_h) - p.y) * 16.0f) * (1.0f / 16.0f);
    sv.position = SDL_FPoint{x, y};
    sv.color = Unpack(color);
    if (_batchTexture)
        sv.tex_coord = SDL_FPoint{SnapToTexel(u, _texW), SnapToTexel(1.0f - v, _texH)};
    else
        sv.tex_coord = SDL_FPoint{u, 1.0f - v};
    _verts.push_back(sv);
}

bool Graphics2D::ClipRejectsTransformed(const Vector2* pts, int n) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < n; ++i) {
        const Vector2& p = pts[i];
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    float cx0 = 0, cy0 = 0, cx1 = static_cast<float>(_w), cy1 = static_cast<float>(_h);
    if (!_clips.empty()) {
        const Rect& c = _clips.back();
        cx0 = c.x;
        cy0 = c.y;
        cx1 = c.xMax();
        cy1 = c.yMax();
    }
    return x1 <= cx0 || x0 >= cx1 || y1 <= cy0 || y0 >= cy1 || cx1 <= cx0 || cy1 <= cy0;
}

void Graphics2D::Quad(const Texture* texture, SDL_Texture* tex, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 t0, Vector2 t1,
                      Vector2 t2, Vector2 t3, uint32_t color) {
    Vector2 p[4] = {p0, p1, p2, p3};
    Vector2 t[4] = {t0, t1, t2, t3};
    if (!_identity)
        for (Vector2& q : p) q = Apply(_matrices.back(), q);
    if (ClipRejectsTransformed(p, 4)) return;
    // Axis-aligned quads go in one corner order (bottom-left, top-left, top-right,
    // bottom-right) split along the diagonal SDL's software renderer blits.
    float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    bool aligned = true;
    for (const Vector2& q : p)
        if ((q.x != x0 && q.x != x1) || (q.y != y0 && q.y != y1)) aligned = false;
    if (aligned && x1 > x0 && y1 > y0) {
        if (_identity) {
            // Edges go to whole pixels: the blit path truncates, which would leave gaps
            // and double-blended seams between neighbouring quads (9-slices, tiles).
            // Under a transform they are left where they land, and blit as SDL blits them.
            auto edge = [](float v) { return std::nearbyint(v); };
            float rx0 = edge(x0), rx1 = edge(x1), ry0 = edge(y0), ry1 = edge(y1);
            if (rx1 <= rx0 || ry1 <= ry0) return;
            for (Vector2& q : p) {
                q.x = q.x == x0 ? rx0 : rx1;
                q.y = q.y == y0 ? ry0 : ry1;
            }
            x0 = rx0;
            x1 = rx1;
            y0 = ry0;
            y1 = ry1;
        }
        Vector2 cp[4], ct[4];
        bool seen[4] = {false, false, false, false};
        for (int i = 0; i < 4; ++i) {
            int slot = p[i].x == x0 ? (p[i].y == y0 ? 0 : 1) : (p[i].y == y1 ? 2 : 3);
            if (seen[slot]) {
                aligned = false;
                break;
            }
            seen[slot] = true;
            cp[slot] = p[i];
            ct[slot] = t[i];
        }
        if (aligned)
            for (int i = 0; i < 4; ++i) {
                p[i] = cp[i];
                t[i] = ct[i];
            }
    }
    SetTexture(texture, tex, (tex == nullptr || (texture && texture->isOpaque())) && (color >> 24) == 0xFF);
    Reserve(4, 6);
    int base = static_cast<int>(_verts.size());
    for (int i = 0; i < 4; ++i) PushTransformed(p[i], color, t[i].x, t[i].y);
    static const int order[6] = {1, 2, 3, 3, 0, 1};
    for (int k : order) _indices.push_back(base + k);
}

void Graphics2D::DrawRect(Rect dst, Color color) {
    Graphics2D* g = Active();
    if (!g || color.a <= 0.0f || dst.width <= 0 || dst.height <= 0) return;
    uint32_t c = Pack(ToSdl(color));
    Vector2 z(0);
    g->Quad(nullptr, nullptr, {dst.x, dst.y}, {dst.x, dst.yMax()}, {dst.xMax(), dst.yMax()}, {dst.xMax(), dst.y}, z, z, z, z, c);
}

void Graphics2D::DrawTexture(const Texture& texture, Rect dst, Rect uv, Color tint) {
    Graphics2D* g = Active();
    if (!g || tint.a <= 0.0f || dst.width <= 0 || dst.height <= 0) return;
    SDL_Texture* t = texture.NativeTexture();
    if (!t) return;
    uint32_t c = Pack(ToSdl(tint));
    g->Quad(&texture, t, {dst.x, dst.y}, {dst.x, dst.yMax()}, {dst.xMax(), dst.yMax()}, {dst.xMax(), dst.y}, {uv.x, uv.y},
            {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, c);
}

void Graphics2D::DrawSprite(const Sprite& sprite, Rect dst, Color tint) {
    if (!sprite.texture) {
        DrawRect(dst, tint);
        return;
    }
    DrawTexture(*sprite.texture, dst, sprite.UV(), tint);
}

void Graphics2D::DrawSliced(const Sprite& sprite, Rect dst, Color tint, float borderScale, bool fillCenter) {
    Graphics2D* g = Active();
    if (!g || tint.a <= 0.0f || dst.width <= 0 || dst.height <= 0) return;
    const Vector4& b = sprite.border;
    if (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0) {
        if (fillCenter) DrawSprite(sprite, dst, tint);  // all of it is the middle
        return;
    }
    SDL_Texture* t = NativeOf(sprite.texture.get());
    if (sprite.texture && !t) return;
    float tw = sprite.texture ? static_cast<float>(sprite.texture->width()) : 1.0f;
    float th = sprite.texture ? static_cast<float>(sprite.texture->height()) : 1.0f;
    // Screen sizes of the borders, shrunk together when the rectangle is too small for them.
    float l = b.x * borderScale, bo = b.y * borderScale, r = b.z * borderScale, tp = b.w * borderScale;
    if (l + r > dst.width && l + r > 0) {
        float k = dst.width / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + tp > dst.height && bo + tp > 0) {
        float k = dst.height / (bo + tp);
        bo *= k;
        tp *= k;
    }
    const Rect& sr = sprite.rect;
    float xs[4] = {dst.x, dst.x + l, dst.xMax() - r, dst.xMax()};
    float ys[4] = {dst.y, dst.y + bo, dst.yMax() - tp, dst.yMax()};
    float us[4] = {sr.x / tw, (sr.x + b.x) / tw, (sr.xMax() - b.z) / tw, sr.xMax() / tw};
    float vs[4] = {sr.y / th, (sr.y + b.y) / th, (sr.yMax() - b.w) / th, sr.yMax() / th};
    uint32_t c = Pack(ToSdl(tint));
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            if (i == 1 && j == 1 && !fillCenter) continue;
            g->Quad(sprite.texture.get(), t, {xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]}, {us[i], vs[j]},
                    {us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}, c);
        }
}

void Graphics2D::DrawFilled(const Sprite& sprite, Rect dst, FillMethod method, float amount, int origin,
                            bool clockwise, Color tint) {
    Graphics2D* g = Active();
    amount = Mathf::Clamp01(amount);
    if (!g || tint.a <= 0.0f || amount <= 0.0f || dst.width <= 0 || dst.height <= 0) return;
    if (amount >= 1.0f) {
        DrawSprite(sprite, dst, tint);
        return;
    }
    Rect uv = sprite.UV();
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        Rect d = dst, u = uv;
        if (method == FillMethod::Horizontal) {
            d.width *= amount;
            u.width *= amount;
            if (origin == 1) {
                d.x = dst.xMax() - d.width;
                u.x = uv.xMax() - u.width;
            }
        } else {
            d.height *= amount;
            u.height *= amount;
            if (origin == 1) {
                d.y = dst.yMax() - d.height;
                u.y = uv.yMax() - u.height;
            }
        }
        if (sprite.texture)
            DrawTexture(*sprite.texture, d, u, tint);
        else
            DrawRect(d, tint);
        return;
    }
    // Radial fills: a fan from the centre (in the unit square of the rectangle) along
    // the swept angle, through the square's corners inside the sweep.
    origin = ((origin % 4) + 4) % 4;
    Vector2 centre;
    float start, sweep;
    float sign = clockwise ? -1.0f : 1.0f;
    if (method == FillMethod::Radial360) {
        static const float starts[4] = {270, 0, 90, 180};
        centre = {0.5f, 0.5f};
        start = starts[origin];
        sweep = 360.0f * amount;
    } else if (method == FillMethod::Radial180) {
        static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float inward[4] = {90, 0, 270, 180};
        centre = centres[origin];
        start = inward[origin] - sign * 90.0f;
        sweep = 180.0f * amount;
    } else {
        static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float diagonal[4] = {45, 315, 225, 135};
        centre = centres[origin];
        start = diagonal[origin] - sign * 45.0f;
        sweep = 90.0f * amount;
    }
    float rel[8];
    int n = 0;
    rel[n++] = 0.0f;
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2& k : corners) {
        Vector2 d = k - centre;
        if (glm::length(d) < 1e-5f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float r = std::fmod((a - start) * sign + 720.0f, 360.0f);
        if (r > 1e-3f && r < sweep - 1e-3f) rel[n++] = r;
    }
    rel[n++] = sweep;
    for (int i = 1; i < n; ++i)  // insertion sort: at most six angles
        for (int j = i; j > 0 && rel[j - 1] > rel[j]; --j) std::swap(rel[j - 1], rel[j]);
    std::vector<Vertex2D> verts;
    std::vector<int> idx;
    verts.reserve(n + 1);
    auto map = [&](Vector2 q) {
        return Vertex2D{{dst.x + q.x * dst.width, dst.y + q.y * dst.height}, tint,
                        {uv.x + q.x * uv.width, uv.y + q.y * uv.height}};
    };
    verts.push_back(map(centre));
    for (int i = 0; i < n; ++i) verts.push_back(map(ExitUnitSquare(centre, Dir(start + sign * rel[i]))));
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    DrawGeometry(sprite.texture.get(), verts, idx);
}

void Graphics2D::DrawGeometry(const Texture* texture, const std::vector<Vertex2D>& vertices,
                              const std::vector<int>& indices) {
    Graphics2D* g = Active();
    if (!g || vertices.empty() || indices.size() < 3) return;
    if (!g->_clips.empty() && (g->_clips.back().width <= 0 || g->_clips.back().height <= 0)) return;
    SDL_Texture* t = NativeOf(texture);
    if (texture && !t) return;
    bool opaque = !texture || texture->isOpaque();
    for (size_t i = 0; opaque && i < vertices.size(); ++i) opaque = vertices[i].color.a >= 1.0f;
    g->SetTexture(texture, t, opaque);
    if (g->_verts.size() + vertices.size() > kMaxBatchVertices) g->FlushBatch();
    int base = static_cast<int>(g->_verts.size());
    int count = static_cast<int>(vertices.size());
    for (const Vertex2D& v : vertices) g->Push(v.pos, Pack(ToSdl(v.color)), v.uv.x, v.uv.y);
    size_t whole = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < whole; i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;  // bad triangles are skipped
        g->_indices.push_back(base + a);
        g->_indices.push_back(base + b);
        g->_indices.push_back(base + c);
    }
}

void Graphics2D::DrawQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color tint) {
    Graphics2D* g = Active();
    if (!g || tint.a <= 0.0f) return;
    SDL_Texture* t = NativeOf(texture);
    if (texture && !t) return;
    g->Quad(texture, t, corners[0], corners[1], corners[2], corners[3], uvs[0], uvs[1], uvs[2],
            uvs[3], Pack(ToSdl(tint)));
}

void Graphics2D::DrawTriangle(const Texture* texture, const Vector2 corners[3], const Vector2 uvs[3], Color tint) {
    Graphics2D* g = Active();
    if (!g || tint.a <= 0.0f) return;
    Vector2 p[3] = {corners[0], corners[1], corners[2]};
    if (!g->_identity)
        for (Vector2& q : p) q = Apply(g->_matrices.back(), q);
    if (g->ClipRejectsTransformed(p, 3)) return;
    SDL_Texture* t = NativeOf(texture);
    if (texture && !t) return;
    uint32_t c = Pack(ToSdl(tint));
    g->SetTexture(texture, t, (!texture || texture->isOpaque()) && (c >> 24) == 0xFF);
    g->Reserve(3, 3);
    int base = static_cast<int>(g->_verts.size());
    for (int i = 0; i < 3; ++i) g->PushTransformed(p[i], c, uvs[i].x, uvs[i].y);
    g->_indices.push_back(base);
    g->_indices.push_back(base + 1);
    g->_indices.push_back(base + 2);
}

void Graphics2D::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    Graphics2D* g = Active();
    if (!g || color.a <= 0.0f || width <= 0.0f) return;
    Vector2 d = to - from;
    float len = glm::length(d);
    if (len < 1e-6f) return;
    Vector2 n = Vector2(-d.y, d.x) / len * (width * 0.5f);
    Vector2 z(0);
    g->Quad(nullptr, nullptr, from - n, from + n, to + n, to - n, z, z, z, z, Pack(ToSdl(color)));
}

void Graphics2D::PushClip(Rect clip) {
    Graphics2D* g = Active();
    if (!g) return;
    g->FlushBatch();
    if (!g->_identity) {
        const glm::mat3& m = g->_matrices.back();
        Vector2 a = Apply(m, clip.min()), b = Apply(m, {clip.xMax(), clip.y}), c = Apply(m, clip.max()),
                d = Apply(m, {clip.x, clip.yMax()});
        clip = Rect::MinMax(std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                            std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y}));
    }
    Rect current = g->_clips.empty() ? Rect(0, 0, static_cast<float>(g->_w), static_cast<float>(g->_h)) : g->_clips.back();
    g->_clips.push_back(current.Intersect(clip));
    g->ApplyClip();
}

void Graphics2D::PopClip() {
    Graphics2D* g = Active();
    if (!g || g->_clips.empty()) return;
    g->FlushBatch();
    g->_clips.pop_back();
    g->ApplyClip();
}

Rect Graphics2D::CurrentClip() {
    Graphics2D* g = Active();
    if (!g) return {};
    return g->_clips.empty() ? Rect(0, 0, static_cast<float>(g->_w), static_cast<float>(g->_h)) : g->_clips.back();
}

void Graphics2D::ApplyClip() {
    if (!_renderer) return;
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _raster.NoClip();
        return;
    }
    const Rect& c = _clips.back();
    int x0 = static_cast<int>(std::lround(c.x)), x1 = static_cast<int>(std::lround(c.xMax()));
    int y0 = static_cast<int>(std::lround(c.y)), y1 = static_cast<int>(std::lround(c.yMax()));
    SDL_Rect r{x0, _h - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &r);
    _raster.SetClip({r.x, r.y, r.x + r.w, r.y + r.h});
}

void Graphics2D::PushMatrix(const glm::mat3& m) {
    Graphics2D* g = Active();
    if (!g) return;
    g->_matrices.push_back(g->_matrices.empty() ? m : g->_matrices.back() * m);
    g->_identity = false;
}

void Graphics2D::PopMatrix() {
    Graphics2D* g = Active();
    if (!g || g->_matrices.empty()) return;
    g->_matrices.pop_back();
    g->_identity = g->_matrices.empty();
}

const glm::mat3& Graphics2D::CurrentMatrix() {
    static const glm::mat3 identity(1.0f);
    Graphics2D* g = Active();
    return (g && !g->_matrices.empty()) ? g->_matrices.back() : identity;
}

}  // namespace engine
