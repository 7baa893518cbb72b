#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Graphics2D.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline of world (or local) points, as wide as its widths in world units,
// coloured from start to end along its length, with mitred corners and an
// optional closing segment. The material's main texture, if any, runs along it.
class LineRenderer : public Renderer {
public:
    ENGINE_TYPE_NAME("LineRenderer")
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(_positions.size()); }
    void set_positionCount(int n);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { _positions = points; }
    const std::vector<Vector3>& positions() const { return _positions; }

    Bounds bounds() const override;
    void Render(const Camera& camera) override;

private:
    Vector3 WorldPoint(int i) const;
    std::vector<Vector3> _positions;
    std::vector<Vector2> _screen;
    std::vector<float> _widths;
    std::vector<float> _along;
    std::vector<Vertex2D> _verts;
    std::vector<int> _indices;
};

}  // namespace engine
