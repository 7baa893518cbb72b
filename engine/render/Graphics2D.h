#pragma once
#include <glm/mat3x3.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SoftwareRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture;
class Sprite;

// One corner of drawn geometry: position in screen pixels, colour, texture coordinate (0..1, v up).
struct Vertex2D {
    Vector2 pos;
    Color color;
    Vector2 uv;
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Immediate drawing in screen pixels (origin bottom-left, y up; the frame is the
// logical 1080 x 1920 screen, a render texture its own size) into the current
// target. Valid during the render phase (cameras and overlays); calls at other
// times are ignored. Geometry is batched per texture into SDL_RenderGeometry calls.
//
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
// Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.
class Graphics2D {
public:
    static bool IsActive();
    // Width and height in pixels of the current target.
    static Vector2 TargetSize();

    static void DrawRect(Rect dst, Color color);
    static void DrawTexture(const Texture& texture, Rect dst, Rect uv, Color tint);
    static void DrawSprite(const Sprite& sprite, Rect dst, Color tint);
    // fillCenter false leaves the middle piece out (only the border is drawn).
    static void DrawSliced(const Sprite& sprite, Rect dst, Color tint, float borderScale = 1.0f,
                           bool fillCenter = true);
    static void DrawFilled(const Sprite& sprite, Rect dst, FillMethod method, float amount, int origin, bool clockwise,
                           Color tint);
    // Triangles; indices in threes. A null texture draws plain colour.
    static void DrawGeometry(const Texture* texture, const std::vector<Vertex2D>& vertices,
                             const std::vector<int>& indices);
    // A four-cornered shape (corners in order around it) with texture coordinates per corner.
    static void DrawQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color tint);
    static void DrawTriangle(const Texture* texture, const Vector2 corners[3], const Vector2 uvs[3], Color tint);
    // A line of the given width in pixels.
    static void DrawLine(Vector2 from, Vector2 to, float width, Color color);

    // Clipping rectangles nest: each push intersects with the current one.
    static void PushClip(Rect clip);
    static void PopClip();
    static Rect CurrentClip();
    // A transform applied to every position drawn (multiplied onto the current one).
    static void PushMatrix(const glm::mat3& m);
    static void PopMatrix();
    static const glm::mat3& CurrentMatrix();
    // Sends the batched geometry to the renderer.
    static void Flush();

    // --- for the render system ---
    Graphics2D();
    ~Graphics2D();
    // softwareFrame: the renderer's own ARGB surface when it is the target; batches
    // are then drawn into it directly where the rasteriser covers them.
    void Begin(SDL_Renderer* renderer, int targetWidth, int targetHeight, SDL_Surface* softwareFrame = nullptr);
    void End();
    // The software frame is cleared to the colour only when something needs its
    // pixels (an opaque first draw over all of it makes the clear needless); false
    // when the frame is not one the rasteriser draws into. Pending clears outlive
    // End: FinishClear before anything else touches the frame.
    bool ClearLater(SDL_Renderer* renderer, SDL_Surface* frame, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void FinishClear();
    // Number of SDL_RenderGeometry calls since Begin (for benchmarks and tests).
    int drawCalls() const { return _drawCalls; }

private:
    static Graphics2D* Active();
    // Makes the frame the rasteriser's target; false when it cannot draw into it.
    bool TargetFrame(SDL_Surface* frame);
    // Starts a new batch when the texture or the blending changes.
    void SetTexture(const Texture* texture, SDL_Texture* t, bool opaque);
    void Reserve(size_t vertices, size_t indices);
    // Appends a vertex already in target pixels (y up); returns its index in the batch.
    void Push(Vector2 p, uint32_t packedColor, float u, float v);
    void PushTransformed(Vector2 p, uint32_t packedColor, float u, float v);
    void FlushBatch();
    // What the triangles at idx and idx+3 are: -1 not a rectangle pair, 0 a pair
    // split along the diagonal SDL blits, 1 split along the other, 2 a pair whose
    // texture runs turned. slotIndex receives the corners (y down: top-left,
    // top-right, bottom-right, bottom-left) of a pair.
    int ClassifyPair(const int* idx, int slotIndex[4]) const;
    void ResplitRectanglePairs();
    // Draws the batch with the rasteriser: rectangle pairs as fills and copies,
    // other triangles scanned; shaded textured ones through SDL in between, in order.
    void DrawBatchInSoftware();
    bool DrawRectanglePair(const int slotIndex[4]);
    // Whether the triangle's corners differ in colour (shaded).
    bool CornersDiffer(const int idx[3]) const;
    // One triangle of the batch with the rasteriser; false when it cannot.
    bool DrawTriangleInSoftware(const int idx[3]);
    void SendTriangles(const std::vector<int>& indices);
    void ApplyClip();
    bool ClipRejectsTransformed(const Vector2* pts, int n) const;
    void Quad(const Texture* texture, SDL_Texture* tex, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 t0,
              Vector2 t1, Vector2 t2, Vector2 t3, uint32_t color);

    SDL_Renderer* _renderer = nullptr;
    int _w = 0, _h = 0;
    SDL_Texture* _batchTexture = nullptr;
    PixelImage _batchImage;
    bool _batchBilinear = true;
    SoftwareRasterizer _raster;
    bool _batchOpaque = false;
    float _texW = 1, _texH = 1;
    std::vector<SDL_Vertex> _verts;
    std::vector<int> _indices;
    std::vector<int> _fixedIndices;
    std::vector<Rect> _clips;
    std::vector<glm::mat3> _matrices;
    bool _identity = true;
    int _drawCalls = 0;
    Graphics2D* _previous = nullptr;
};

}  // namespace engine
