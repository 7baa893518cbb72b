/*
 * Stores outlines as point lists and turns them into triangles when shapes are built. Accepted
 * edits end in ShapeChanged, which tells the collider its outline is new; BuildShapes then runs
 * Triangulate on each path separately and hands the triangles to the sink. No triangles are cached
 * here, so a build cuts the outlines afresh.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <cmath>

namespace engine {

namespace {
// Twice the signed area of triangle abc: positive when a, b, c turn left, zero when they lie on
// one line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Shoelace sum, positive for a counter-clockwise outline. The default square gives four terms of
// 0.5, so 2 * 0.5 = 1.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return a * 0.5f;
}

// Needs abc counter-clockwise. A point on an edge counts as inside, so it also stops an ear from
// being cut.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

PolygonCollider2D::PolygonCollider2D() {
    _paths.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

const std::vector<Vector2>& PolygonCollider2D::points() const { return GetPath(0); }

void PolygonCollider2D::set_points(std::vector<Vector2> pts) { SetPath(0, std::move(pts)); }

void PolygonCollider2D::set_pathCount(int n) {
    _paths.resize(static_cast<size_t>(std::max(0, n)));
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Shared empty path, so a bad index still yields a reference that stays valid.
    static const std::vector<Vector2> none;
    if (index < 0 || index >= pathCount()) return none;
    return _paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> pts) {
    if (index < 0) return;
    // Setting index 3 when one path exists leaves 1 and 2 empty; paths under three points give no
    // triangles.
    if (index >= pathCount()) _paths.resize(static_cast<size_t>(index) + 1);
    _paths[static_cast<size_t>(index)] = std::move(pts);
    ShapeChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
    int n = 0;
    for (auto& p : _paths) n += static_cast<int>(p.size());
    return n;
}

std::vector<std::array<Vector2, 3>> PolygonCollider2D::Triangulate(const std::vector<Vector2>& outline) {
    std::vector<std::array<Vector2, 3>> out;
    // Drop repeated points (and a closing copy of the first).
    std::vector<Vector2> p;
    for (Vector2 v : outline)
        if (p.empty() || glm::length(v - p.back()) > 1e-6f) p.push_back(v);
    while (p.size() > 1 && glm::length(p.front() - p.back()) <= 1e-6f) p.pop_back();
    if (p.size() < 3) return out;
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());  // counter-clockwise from here on

    // Ear clipping: cut off a convex corner holding no other point, until a triangle is left.
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard < 4 * p.size() * p.size()) {
        ++guard;
        bool cut = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            // Corner b with its neighbours, wrapping at the ends. The default square first tries
            // points 3, 0, 1; point 2 lies outside, so that ear is cut and 1, 2, 3 remain.
            size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            Vector2 a = p[ia], b = p[ib], c = p[ic];
            float cr = Cross(a, b, c);
            if (cr <= 0) {
                if (std::fabs(cr) < 1e-9f) {  // a straight corner adds nothing: drop it
                    idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
                    cut = true;
                    break;
                }
                continue;
            }
            bool empty = true;
            for (size_t j : idx)
                if (j != ia && j != ib && j != ic && InTriangle(p[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) break;  // a self-crossing outline: keep what was cut
    }
    // A flat or clockwise remainder is left out.
    if (idx.size() == 3 && Cross(p[idx[0]], p[idx[1]], p[idx[2]]) > 0) out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return out;
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    Vector2 o = offset();
    for (auto& path : _paths) {
        for (auto& t : Triangulate(path)) sink.Polygon({sink.Map(t[0] + o), sink.Map(t[1] + o), sink.Map(t[2] + o)});
    }
}

}  // namespace engine
