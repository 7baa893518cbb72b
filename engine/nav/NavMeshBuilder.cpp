/*
 * Builds a navigation mesh from triangles in one pass and returns it as a single packed Detour
 * tile. Geometry is merged, turned into voxels, filtered, split into regions, traced into contours
 * and made into polygons, each stage reading the results of those before it. Any failing stage
 * logs a message and returns null, and RecastWork then releases whatever had been allocated.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Recast objects freed on every exit path.
struct RecastWork {
    // All start as null so that the destructor can run after a failure at any stage; Recast's free
    // functions accept null.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastWork() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};
}  // namespace

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const std::vector<NavMeshBuildSource>& sources,
                                                   const NavMeshBuildSettings& s) {
    // Flatten the sources into one vertex and index list.
    std::vector<float> verts;
    std::vector<int> tris;
    for (const auto& src : sources) {
        // Indices are local to their source and are shifted by the vertices already stored: after
        // a source with 8 vertices, index 2 becomes 10.
        int base = static_cast<int>(verts.size() / 3);
        int nv = static_cast<int>(src.vertices.size());
        for (const auto& v : src.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
        // One or two leftover indices at the end are ignored.
        for (size_t i = 0; i + 2 < src.triangles.size(); i += 3) {
            int a = src.triangles[i], b = src.triangles[i + 1], c = src.triangles[i + 2];
            // Without the upper bound check, a bad index could reach into another source's
            // vertices after the shift.
            if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;  // damaged mesh
            // Same winding as Recast: cross(b - a, c - a) is the outward normal.
            tris.insert(tris.end(), {base + a, base + b, base + c});
        }
    }
    if (tris.empty()) {
        Debug::LogWarning("Navigation build: no static geometry to build from");
        return nullptr;
    }
    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);

    rcConfig cfg;
    // Fields not set below, such as the tile and border sizes, stay 0.
    std::memset(&cfg, 0, sizeof(cfg));
    // Cell size on the ground; cells are half as high. Without a voxel size, radius 0.5 gives
    // about 0.167, and if the radius gives nothing positive either, 0.1 is used.
    cfg.cs = s.voxelSize > 0 ? s.voxelSize : s.agentRadius / 3.0f;
    if (cfg.cs <= 0) cfg.cs = 0.1f;
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants these limits in cells. Height and radius round up and climb rounds down, so
    // rounding never admits a place too tight or too steep for the agent. With 0.25 cells (0.125
    // high), height 2.1 becomes 17, climb 0.8 becomes 6 and radius 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // An area in square units becomes a number of cells: 2 / (0.25 * 0.25) = 32.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    // Already in cells; regions smaller than this are merged into a neighbour where possible.
    cfg.mergeRegionArea = 400;
    // Detour accepts at most 6 vertices per polygon, so a higher value would make the packing step
    // fail.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // Room above the highest walkable surface for the agent's height.
    cfg.bmax[1] += s.agentHeight;
    cfg.bmin[1] -= cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // False turns off Recast's own logging and timers; failures are reported through Debug
    // instead.
    rcContext ctx(false);
    RecastWork w;
    w.solid = rcAllocHeightfield();
    if (!w.solid || !rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Debug::LogError("Navigation build: could not create the height field");
        return nullptr;
    }
    // Zero means not walkable. The marking step writes only to triangles that are flat enough, so
    // the rest must start at zero; they are still rasterised and act as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *w.solid,
                              cfg.walkableClimb)) {
        Debug::LogError("Navigation build: could not rasterise the geometry");
        return nullptr;
    }
    // This filter makes low obstacles such as kerbs walkable, so it runs before the next two,
    // which remove ledges and spans without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);

    w.chf = rcAllocCompactHeightfield();
    // The chain stops at the first failing stage. Erosion pulls the walkable area back from walls
    // and edges by the agent's radius, so that its centre can use the whole mesh; it has to
    // precede the distance field and regions, which are computed from the eroded area.
    if (!w.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.chf) || !rcBuildDistanceField(&ctx, *w.chf) ||
        !rcBuildRegions(&ctx, *w.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Debug::LogError("Navigation build: could not build the walkable regions");
        return nullptr;
    }
    w.cset = rcAllocContourSet();
    w.pmesh = rcAllocPolyMesh();
    w.dmesh = rcAllocPolyMeshDetail();
    if (!w.cset || !w.pmesh || !w.dmesh ||
        !rcBuildContours(&ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset) ||
        !rcBuildPolyMesh(&ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.dmesh)) {
        Debug::LogError("Navigation build: could not build the polygon mesh");
        return nullptr;
    }
    // An empty mesh is not an error to Recast, but Detour cannot pack a tile without polygons.
    if (w.pmesh->npolys == 0) {
        Debug::LogWarning("Navigation build: the geometry has no walkable surface");
        return nullptr;
    }
    // Every walkable polygon is of the default area (0) and carries its area's bit as flags.
    for (int i = 0; i < w.pmesh->npolys; ++i) {
        // The remap must come before the shift: RC_WALKABLE_AREA is 63, too far for a 16-bit flag.
        // As area 0 it gives flag 1, the same bit that NavMesh::SamplePosition reports in its
        // mask.
        if (w.pmesh->areas[i] == RC_WALKABLE_AREA) w.pmesh->areas[i] = 0;
        w.pmesh->flags[i] = static_cast<unsigned short>(1u << w.pmesh->areas[i]);
    }

    dtNavMeshCreateParams p;
    std::memset(&p, 0, sizeof(p));
    // These pointers borrow arrays owned by w, which must stay alive until the tile is packed.
    p.verts = w.pmesh->verts;
    p.vertCount = w.pmesh->nverts;
    p.polys = w.pmesh->polys;
    p.polyAreas = w.pmesh->areas;
    p.polyFlags = w.pmesh->flags;
    p.polyCount = w.pmesh->npolys;
    p.nvp = w.pmesh->nvp;
    p.detailMeshes = w.dmesh->meshes;
    p.detailVerts = w.dmesh->verts;
    p.detailVertsCount = w.dmesh->nverts;
    p.detailTris = w.dmesh->tris;
    p.detailTriCount = w.dmesh->ntris;
    // In world units here, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, w.pmesh->bmin);
    rcVcopy(p.bmax, w.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;

    unsigned char* raw = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &raw, &size)) {
        Debug::LogError("Navigation build: could not pack the navigation data");
        return nullptr;
    }
    auto data = std::make_shared<NavMeshData>();
    // Detour allocated the buffer, so its bytes are copied into the vector and the original goes
    // back through dtFree.
    data->tile.assign(raw, raw + size);
    dtFree(raw);
    data->boundsMin = Vector3(w.pmesh->bmin[0], w.pmesh->bmin[1], w.pmesh->bmin[2]);
    data->boundsMax = Vector3(w.pmesh->bmax[0], w.pmesh->bmax[1], w.pmesh->bmax[2]);
    data->polygonCount = w.pmesh->npolys;
    return data;
}

}  // namespace engine
