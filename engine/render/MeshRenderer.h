#pragma once
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/MeshTriangle.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the MeshFilter's mesh of its object: vertices projected on the CPU,
// back faces culled (clockwise faces are the front, as the primitives are built),
// faces clipped at the near plane, flat-shaded by the scene's lights and the
// material's colour and texture. The render system sorts the triangles of every
// mesh of a camera together, far to near.
class MeshRenderer : public Renderer {
public:
    ENGINE_TYPE_NAME("MeshRenderer")
    Bounds bounds() const override;
    bool IsMeshRenderer() const override { return true; }
    // Draws this mesh alone (through the material's shader routine when it has one).
    void Render(const Camera& camera) override;
    // Appends this mesh's visible triangles for the camera.
    void CollectTriangles(const Camera& camera, const std::vector<Light::Sample>& lights, Color ambient,
                          std::vector<MeshTriangle>& out) const;

    // The lights the render system shades with (a default sun when the scene has none).
    static std::vector<Light::Sample> SceneLights();
    static void DrawSorted(std::vector<MeshTriangle>& triangles);
};

}  // namespace engine
