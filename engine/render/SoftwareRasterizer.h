#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/StretchCache.h"

namespace engine {

// Draws axis-aligned rectangles straight into a 32-bit ARGB frame (top row first):
// solid fills and stretched copies of a picture's rectangle, tinted and blended.
// It is the headless frame's fast path for what SDL's software renderer would
// draw as fills and blits, and computes what SDL's blitters compute: the same
// texel picked (nearest) or interpolated (bilinear, 7-bit weights), the same
// integer blending. Pixels outside the clip rectangle are never touched.
// Stretched and mirrored copies are kept (StretchCache) for when they repeat.
class SoftwareRasterizer {
public:
    struct Rgba {
        uint8_t r, g, b, a;
    };
    // A rectangle in target pixels, y down, [x0, x1) x [y0, y1).
    struct Box {
        int x0, y0, x1, y1;
    };

    // Another target finishes the pending clear of the last one.
    void SetTarget(uint32_t* pixels, int pitchPixels, int width, int height);
    bool hasTarget() const { return _pixels != nullptr; }
    // Limits drawing to the box (clamped to the target); NoClip lifts the limit.
    void SetClip(Box clip);
    void NoClip();

    // Fills the whole target with the colour once something needs its pixels: a
    // first draw that covers the target without blending makes the fill needless.
    // FinishClear does a pending fill now (before others draw into the target).
    void ClearLater(Rgba color);
    void FinishClear();

    void FillRect(Box dst, Rgba color, bool blend);
    // Copies the picture's rectangle src (x0, y0 its top-left texel) onto dst,
    // stretched to it, mirrored when asked; the tint multiplies the texels.
    void CopyRect(const PixelImage& image, Box src, Box dst, bool flipX, bool flipY, bool bilinear, Rgba tint,
                  bool blend);

    // A corner of a triangle: target pixels (y down) and texel coordinates.
    struct Corner {
        float x, y, u, v;
    };
    // Triangles cover the pixels whose centres lie inside them; a centre on an
    // edge two triangles share belongs to exactly one of them, so meshes show no
    // cracks and no seams blended twice. Texels are mapped affinely (nearest or
    // bilinear at the pixel centre, clamped at the picture's edges) and tinted;
    // blending is SDL's general formula. False (nothing drawn) when a corner lies
    // too far off the target to be drawn here.
    bool FillTriangle(const Corner c[3], Rgba color, bool blend);
    // Colours blended between the corners' (no texture).
    bool ShadeTriangle(const Corner c[3], const Rgba colors[3], bool blend);
    bool DrawTriangle(const PixelImage& image, const Corner c[3], bool bilinear, Rgba tint, bool blend);

    // Per destination column or row: source index, the next one and the weight of the next (0..128).
    struct Tap {
        int i0, i1, frac;
    };

private:
    static void NearestTaps(int srcCount, int dstCount, bool flip, std::vector<Tap>& taps);
    static void LinearTaps(int srcCount, int dstCount, bool flip, std::vector<Tap>& taps);
    Box Clipped(Box b) const;
    // Settles a pending clear before drawing b (clipped), which covers its pixels
    // outright when opaque.
    void BeforeDrawing(Box b, bool opaque);
    // Calls span(y, x0, x1) for each row of the triangle inside the clip, top down.
    template <class Span>
    bool ScanTriangle(const Corner c[3], Span&& span);
    // An edge's column bound on the rows: floor(X / d) and its remainder now,
    // and their steps from row to row.
    struct EdgeStep {
        int64_t q, r, d, dq, dr;
    };
    // A flat edge: the row is kept while x >= 0; x grows by dx a row.
    struct FlatStep {
        int64_t x, dx;
    };
    // The rows [y0, y1) of a triangle bounded by NLeft left and NRight right edges
    // (and a flat one when Flat), each row's columns handed to span.
    template <int NLeft, int NRight, bool Flat, class Span>
    void ScanRows(int y0, int y1, EdgeStep* left, EdgeStep* right, FlatStep flat, Span& span) const;
    // Fills _cols and _rows for a stretch of src onto a dw x dh rectangle.
    void MakeTaps(Box src, int dw, int dh, bool flipX, bool flipY, bool linear);
    // Destination row `row` of the stretch, columns [col0, col0 + n): straight
    // from the picture when direct (unscaled, not mirrored across), else into out.
    const uint32_t* SourceRow(const PixelImage& image, Box src, int row, int col0, int n, bool direct, bool linear,
                              uint32_t* out) const;

    uint32_t* _pixels = nullptr;
    int _pitch = 0, _w = 0, _h = 0;
    Box _clip{0, 0, 0, 0};
    bool _clearPending = false;
    Rgba _clearColor{0, 0, 0, 0};
    std::vector<Tap> _cols, _rows;
    std::vector<uint32_t> _row;
    StretchCache _stretches;
};

}  // namespace engine
