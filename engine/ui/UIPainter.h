#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Texture2D;

// Where the canvases put their geometry: triangles in screen pixels with an
// optional texture (none: plain colour), and nested axis-aligned clip rectangles.
// The renderer implements it for the frame; tests record what is drawn.
class UIPainter {
public:
    virtual ~UIPainter() = default;
    virtual void DrawTriangles(const Texture2D* texture, const std::vector<UIVertex>& vertices,
                               const std::vector<int>& indices) = 0;
    virtual void PushClip(const Rect& screenRect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace engine
