/*
 * Stores a box as centre and half size and derives its corners on demand, so the tests and
 * Encapsulate all work from min and max.
 */
#pragma once
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds MinMax(Vector3 lo, Vector3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        // Boxes that merely share a face count as intersecting.
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // A default Bounds is a point at the origin, so adding (4, 0, 0) gives centre (2, 0, 0) and
    // extents (2, 0, 0), with the origin still inside.
    void Encapsulate(Vector3 p) { *this = MinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& o) { *this = MinMax(glm::min(min(), o.min()), glm::max(max(), o.max())); }
};

}  // namespace engine
