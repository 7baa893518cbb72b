/*
 * Builds primitive meshes and derives normals and bounds from vertex data. Flat-sided shapes are
 * put together from AddFace quads, while round ones describe a profile that Lathe turns around the
 * Y axis. Both wind their triangles so that cross(b - a, c - a) points outwards, which
 * MeshRenderer's front-face test depends on.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

// Sums the face normals at each vertex and normalises at the end, so triangles sharing a vertex
// blend, while those with their own vertices keep hard edges. Indices are not checked here and
// must lie within vertices.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        auto a = static_cast<size_t>(triangles[i]), b = static_cast<size_t>(triangles[i + 1]),
             c = static_cast<size_t>(triangles[i + 2]);
        // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so
        // larger triangles weigh more.
        Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) n = Vec::Normalized(n);
}

std::pair<Vector3, Vector3> Mesh::Bounds() const {
    if (vertices.empty()) return {Vector3(0), Vector3(0)};
    Vector3 lo = vertices[0], hi = vertices[0];
    for (auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return {lo, hi};
}

namespace {
// Adds a quad (a, b, c, d counter-clockwise seen from outside) with its own vertices.
// The texture stands upright on it: v runs from a to b, u from a to d.
void AddFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Taken before the vertices are added, so that the indices refer to this quad's own four.
    int base = static_cast<int>(m.vertices.size());
    Vector3 n = Vec::Normalized(glm::cross(b - a, c - a));
    for (auto& v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(n);
    }
    m.uv.insert(m.uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Surface of revolution around Y from a profile of (radius, y) points.
std::shared_ptr<Mesh> Lathe(const std::vector<Vector2>& profile, int segments) {
    // The profile must run from bottom to top for the faces to look outwards. It needs at least
    // two points, and segments at least one, as both counts end up in divisors.
    auto m = std::make_shared<Mesh>();
    int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        // Runs one step past the last segment: the seam's vertices are doubled so that u can be 0
        // on one side and 1 on the other.
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            m->vertices.push_back({profile[static_cast<size_t>(r)].x * std::cos(a), profile[static_cast<size_t>(r)].y,
                                   profile[static_cast<size_t>(r)].x * std::sin(a)});
            m->uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                             static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    }
    int stride = segments + 1;
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            // The quad's corners: a and b lie next to each other on this row, c and d above them.
            // With 16 segments the stride is 17, so r = 1, s = 2 gives 19, 20, 36 and 37.
            int a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            m->triangles.insert(m->triangles.end(), {a, c, b, b, c, d});
        }
    m->RecalculateNormals();
    return m;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Cube() {
    auto m = std::make_shared<Mesh>();
    float h = 0.5f;
    AddFace(*m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -Z
    AddFace(*m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +Z
    AddFace(*m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -X
    AddFace(*m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +X
    AddFace(*m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +Y
    AddFace(*m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -Y
    return m;
}

// The profile is a half circle from the bottom pole to the top. The defaults give 13 rows of 17
// vertices, 221 in all.
std::shared_ptr<Mesh> Mesh::Sphere(int segments, int rings) {
    std::vector<Vector2> profile;
    for (int r = 0; r <= rings; ++r) {
        float a = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({0.5f * std::sin(a), -0.5f * std::cos(a)});
    }
    return Lathe(profile, segments);
}

std::shared_ptr<Mesh> Mesh::Capsule(int segments, int rings) {
    std::vector<Vector2> profile;
    for (int r = 0; r <= rings; ++r) {
        float a = 0.5f * Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({0.5f * std::sin(a), -0.5f - 0.5f * std::cos(a)});
    }
    // The lower half ends at y = -0.5 and this one starts at y = 0.5 with the same radius, so the
    // quads Lathe puts between these two rows form the straight wall.
    for (int r = 0; r <= rings; ++r) {
        float a = 0.5f * Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return Lathe(profile, segments);
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    // The rim points appear twice so that caps and wall share no vertices and the edge stays
    // sharp. The quads between equal rows have no area and add nothing to the normals.
    return Lathe({{0, -1}, {0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {0.5f, 1}, {0, 1}}, segments);
}

std::shared_ptr<Mesh> Mesh::Plane(int sub) {
    auto m = std::make_shared<Mesh>();
    sub = std::max(1, sub);
    // The size stays 10 whatever the subdivision: 4 gives 16 quads of 2.5 each. Each quad carries
    // the full 0 to 1 texture range.
    float step = 10.0f / static_cast<float>(sub);
    for (int i = 0; i < sub; ++i)
        for (int j = 0; j < sub; ++j) {
            float x0 = -5.0f + step * static_cast<float>(i), z0 = -5.0f + step * static_cast<float>(j);
            AddFace(*m, {x0, 0, z0}, {x0, 0, z0 + step}, {x0 + step, 0, z0 + step}, {x0 + step, 0, z0});
        }
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    AddFace(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return m;
}

}  // namespace engine
