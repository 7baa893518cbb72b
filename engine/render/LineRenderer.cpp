/*
 * Draws a polyline as one strip of quads in screen space. Render makes a first pass that projects
 * the points and records pixel scale and distance along the line, then a second that widens each
 * point into a pair of vertices and joins neighbouring pairs. The second pass relies on the
 * scratch vectors of the first, which are members so that their storage is reused from frame to
 * frame.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace engine {

// Growing keeps the existing points and puts the new ones at the origin; a negative count empties
// the line.
void LineRenderer::set_positionCount(int n) { _positions.resize(static_cast<size_t>(std::max(0, n)), Vector3(0)); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) _positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? _positions[static_cast<size_t>(index)] : Vector3(0);
}

// Does not check the index, so callers must stay within positionCount().
Vector3 LineRenderer::WorldPoint(int i) const {
    const Vector3& p = _positions[static_cast<size_t>(i)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (_positions.empty()) return Bounds(transform()->position(), Vector3(0));
    Vector3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < positionCount(); ++i) {
        Vector3 w = WorldPoint(i);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    // Half the wider end, since the line reaches that far to either side of its points.
    float pad = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    return Bounds::MinMax(lo - Vector3(pad), hi + Vector3(pad));
}

void LineRenderer::Render(const Camera& camera) {
    int n = positionCount();
    if (n < 2) return;
    _screen.clear();
    _widths.clear();
    _along.clear();
    float total = 0;
    Vector3 prev{};
    for (int i = 0; i < n; ++i) {
        Vector3 w = WorldPoint(i);
        Vector3 c = camera.ToCameraCached(w);
        // One point before the near plane is enough to drop the whole line, not just its segment.
        if (!camera.orthographic && c.z < camera.nearClipPlane) return;  // lines crossing the camera are not drawn
        Vector3 s = camera.CameraToScreenCached(c);
        _screen.push_back({s.x, s.y});
        _widths.push_back(camera.PixelsPerUnitCached(c.z));
        if (i > 0) total += glm::length(w - prev);
        _along.push_back(total);
        prev = w;
    }
    // The closing segment counts towards the length: a unit square has total 4, so its corners get
    // t = 0, 0.25, 0.5 and 0.75, and the repeated first point gets t = 1.
    if (loop) total += glm::length(WorldPoint(0) - prev);
    int count = loop ? n + 1 : n;  // a loop repeats the first point at the end
    _verts.clear();
    _indices.clear();
    const Texture* tex = material ? material->mainTexture().get() : nullptr;
    Color tint = material ? material->color() : Color::white();
    auto pointAt = [&](int i) { return _screen[static_cast<size_t>(i % n)]; };
    for (int i = 0; i < count; ++i) {
        float len = i < n ? _along[static_cast<size_t>(i)] : total;
        float t = total > 0 ? len / total : 0.0f;
        // World width to half a width in pixels at this point's depth: 0.1 wide at 100 pixels per
        // unit gives 5.
        float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier * _widths[static_cast<size_t>(i % n)] * 0.5f;
        Vector2 p = pointAt(i);
        bool hasPrev = i > 0 || loop, hasNext = i < count - 1 || loop;
        // In a loop the first point looks back to the last one and the repeated point looks ahead
        // to point 1, so both get the same corner direction and the seam closes.
        Vector2 dIn = hasPrev ? p - pointAt(i == 0 ? n - 1 : i - 1) : Vector2(0);
        Vector2 dOut = hasNext ? pointAt(i == count - 1 ? 1 : i + 1) - p : Vector2(0);
        dIn = Vec::Normalized(dIn);
        dOut = Vec::Normalized(dOut);
        Vector2 nIn(-dIn.y, dIn.x), nOut(-dOut.y, dOut.x);
        Vector2 offset;
        // A usable direction has length one, so a length under 0.5 means there is no neighbour on
        // that side, and the other side's normal is used alone.
        if (glm::length(dIn) < 0.5f) {
            offset = nOut * half;
        } else if (glm::length(dOut) < 0.5f) {
            offset = nIn * half;
        } else {
            Vector2 m = Vec::Normalized(nIn + nOut);
            if (glm::length(m) < 0.5f) m = nOut;  // the line turns right back
            // Dividing by the cosine keeps the segments at full width through the corner: a right
            // angle has k = 0.707 and an offset of 1.41 * half. The floor of 0.3 caps it at 3.33 *
            // half.
            float k = std::max(glm::dot(m, nOut), 0.3f);  // limits the spike of sharp corners
            offset = m * (half / k);
        }
        Color c = Color::LerpUnclamped(startColor, endColor, t) * tint;
        _verts.push_back({p + offset, c, {t, 1.0f}});
        _verts.push_back({p - offset, c, {t, 0.0f}});
        if (i > 0) {
            // Index of the previous point's pair. For i = 1 there are four vertices, so b = 0 and
            // the triangles are 0, 2, 3 and 3, 1, 0.
            int b = static_cast<int>(_verts.size()) - 4;
            _indices.insert(_indices.end(), {b, b + 2, b + 3, b + 3, b + 1, b});
        }
    }
    Graphics2D::DrawGeometry(tex, _verts, _indices);
}

}  // namespace engine
