/*
 * Draws a mesh in software: its triangles are culled, lit, clipped and projected on the CPU, then
 * handed to Graphics2D from far to near. Render works out the screen rectangle and offers the
 * object to a shader routine first; the built-in path runs CollectTriangles and then DrawSorted.
 * World and camera positions go through scratch vectors shared by all mesh renderers, so
 * CollectTriangles must not run on two threads at once.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Keeps its capacity between calls; the contents are good just for the CollectTriangles call that
// filled them.
std::vector<Vector3>& WorldScratch() {
    static std::vector<Vector3> v;
    return v;
}
std::vector<Vector3>& CameraScratch() {
    static std::vector<Vector3> v;
    return v;
}
}  // namespace

Bounds MeshRenderer::bounds() const {
    MeshFilter* f = GetComponent<MeshFilter>();
    Vector3 p = transform()->position();
    if (!f || !f->mesh || f->mesh->vertices.empty()) return Bounds(p, Vector3(0));
    auto [lo, hi] = f->mesh->Bounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 wlo(1e30f), whi(-1e30f);
    // The bits of i choose the corner: 5 is binary 101, so hi.x, lo.y, hi.z. All eight are needed,
    // as rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        Vector3 w(m * Vector4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f));
        wlo = glm::min(wlo, w);
        whi = glm::max(whi, w);
    }
    return Bounds::MinMax(wlo, whi);
}

std::vector<Light::Sample> MeshRenderer::SceneLights() {
    std::vector<Light::Sample> out;
    if (RenderSystem* rs = RenderSystem::Find())
        for (Light* l : rs->lights())
            if (l->isActiveAndEnabled()) out.push_back(l->Sampled());
    // With no enabled light, a stand-by sun shines down at a slant, so that shapes remain
    // readable.
    if (out.empty()) {
        Light::Sample sun;
        sun.vector = Quat::Euler(50.0f, -30.0f, 0.0f) * Vector3(0, 0, 1);
        sun.color = Color(0.85f, 0.85f, 0.8f, 1.0f);
        out.push_back(sun);
    }
    return out;
}

void MeshRenderer::CollectTriangles(const Camera& cam, const std::vector<Light::Sample>& lights, Color ambient,
                                    std::vector<MeshTriangle>& out) const {
    MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->mesh) return;
    const Mesh& mesh = *f->mesh;
    const size_t n = mesh.vertices.size();
    if (n == 0) return;
    Matrix4x4 m = transform()->localToWorldMatrix();
    // A negative scale on an odd number of axes reverses the winding, so both normals below must
    // be flipped to face outwards again.
    bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    auto& world = WorldScratch();
    auto& camPts = CameraScratch();
    world.resize(n);
    camPts.resize(n);
    for (size_t i = 0; i < n; ++i) {
        world[i] = Vector3(m * Vector4(mesh.vertices[i], 1.0f));
        camPts[i] = cam.ToCameraCached(world[i]);
    }
    Color base = material ? material->color() : Color::white();
    const Texture* tex = material ? material->mainTexture().get() : nullptr;
    // UVs and colours are used just when there is one per vertex, which also makes the vertex
    // indices valid for them.
    bool hasUv = mesh.uv.size() == n;
    bool hasColors = mesh.colors.size() == n;
    const float nearZ = cam.nearClipPlane, farZ = cam.farClipPlane;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int ia = mesh.triangles[t], ib = mesh.triangles[t + 1], ic = mesh.triangles[t + 2];
        // Triangles with an index out of range are skipped, since all the lookups below are
        // unchecked.
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(std::max({ia, ib, ic})) >= n) continue;
        const Vector3 &a = camPts[ia], &b = camPts[ib], &c = camPts[ic];
        if (a.z < nearZ && b.z < nearZ && c.z < nearZ) continue;
        // A triangle is dropped when wholly beyond the far plane; one that straddles it is drawn
        // whole.
        if (a.z > farZ && b.z > farZ && c.z > farZ) continue;
        Vector3 nc = glm::cross(b - a, c - a);
        if (mirrored) nc = -nc;
        // In perspective the camera sits at the origin, so a is itself the view direction to the
        // face; in orthographic view that direction is +Z everywhere. A triangle without area
        // gives zero and is dropped too.
        bool front = cam.orthographic ? nc.z < 0.0f : glm::dot(nc, a) < 0.0f;
        if (!front) continue;
        Vector3 nw = Vec::Normalized(glm::cross(world[ib] - world[ia], world[ic] - world[ia]));
        if (mirrored) nw = -nw;
        Vector3 centre = (world[ia] + world[ib] + world[ic]) / 3.0f;
        // One shade for the whole face, from its own normal at its centre; the mesh's stored
        // normals play no part.
        Color lit = Light::Shade(lights, ambient, nw, centre);
        Color col(base.r * lit.r, base.g * lit.g, base.b * lit.b, base.a);
        if (hasColors) {
            Color vc = (mesh.colors[ia] + mesh.colors[ib] + mesh.colors[ic]) * (1.0f / 3.0f);
            col = col * vc;
        }
        // Taken from the unclipped corners, so both halves of a clipped quad sort as one.
        float depth = (a.z + b.z + c.z) / 3.0f;
        Vector3 pc[4];
        Vector2 puv[4];
        int count = 0;
        const int idx[3] = {ia, ib, ic};
        if (a.z >= nearZ && b.z >= nearZ && c.z >= nearZ) {
            for (int k = 0; k < 3; ++k) {
                pc[k] = camPts[idx[k]];
                puv[k] = hasUv ? mesh.uv[idx[k]] : Vector2(0);
            }
            count = 3;
        } else {
            // Clip at the near plane: keeps the part in front (a triangle or a quad).
            for (int k = 0; k < 3; ++k) {
                int i0 = idx[k], i1 = idx[(k + 1) % 3];
                const Vector3 &p0 = camPts[i0], &p1 = camPts[i1];
                Vector2 u0 = hasUv ? mesh.uv[i0] : Vector2(0), u1 = hasUv ? mesh.uv[i1] : Vector2(0);
                bool in0 = p0.z >= nearZ, in1 = p1.z >= nearZ;
                // Walks the edges in order, adding each corner in front and then any crossing,
                // which preserves the winding. One corner in front yields three points, two yield
                // four.
                if (in0) {
                    pc[count] = p0;
                    puv[count++] = u0;
                }
                if (in0 != in1 && count < 4) {
                    // Share of the edge up to the plane: from z = 0.1 to 0.5 with nearZ = 0.3, s =
                    // 0.5. The UVs are cut at the same share.
                    float s = (nearZ - p0.z) / (p1.z - p0.z);
                    pc[count] = p0 + (p1 - p0) * s;
                    puv[count++] = u0 + (u1 - u0) * s;
                }
            }
        }
        // Projection comes after clipping, so no point before the near plane reaches it.
        Vector2 sp[4];
        for (int k = 0; k < count; ++k) {
            Vector3 s = cam.CameraToScreenCached(pc[k]);
            sp[k] = Vector2(s.x, s.y);
        }
        // A fan around point 0: four points give 0, 1, 2 and 0, 2, 3.
        for (int k = 1; k + 1 < count; ++k) {
            MeshTriangle tri;
            tri.p[0] = sp[0];
            tri.p[1] = sp[k];
            tri.p[2] = sp[k + 1];
            tri.uv[0] = puv[0];
            tri.uv[1] = puv[k];
            tri.uv[2] = puv[k + 1];
            tri.color = col;
            tri.depth = depth;
            tri.texture = tex;
            out.push_back(tri);
        }
    }
}

// There is no depth test here, so nearer triangles must be drawn later to cover farther ones. The
// stable sort leaves equal depths in the order they were collected. The caller's vector is
// reordered.
void MeshRenderer::DrawSorted(std::vector<MeshTriangle>& tris) {
    std::stable_sort(tris.begin(), tris.end(), [](const MeshTriangle& a, const MeshTriangle& b) { return a.depth > b.depth; });
    for (const MeshTriangle& t : tris) Graphics2D::DrawTriangle(t.texture, t.p, t.uv, t.color);
}

void MeshRenderer::Render(const Camera& camera) {
    RenderSystem* rs = RenderSystem::Find();
    Color ambient = rs ? rs->ambientLight : Color(0.35f, 0.35f, 0.4f, 1.0f);
    // Put off until called, so a shader that does its own drawing spares the triangle work. It
    // captures locals by reference and must not outlive this call.
    auto draw = [&] {
        std::vector<MeshTriangle> tris;
        CollectTriangles(camera, SceneLights(), ambient, tris);
        DrawSorted(tris);
    };
    Bounds b = bounds();
    Vector3 lo = b.min(), hi = b.max();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 8; ++i) {
        Vector3 s = camera.ProjectCached(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    // The rectangle surrounds the projected bounding box, so it can be larger than the mesh's
    // outline.
    const Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    if (!RunShader(camera, corners, nullptr, material ? material->color() : Color::white(), draw)) draw();
}

}  // namespace engine
