#pragma once
#include <array>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

// A Transform that places its object inside the parent's rectangle.
// Anchors (normalised points of the parent rectangle) and the pivot (normalised
// point of this rectangle) decide where it sits and how it stretches:
//   size            = (anchorMax - anchorMin) * parent size + sizeDelta
//   local position  = lerp(anchor points, pivot) + anchoredPosition
// The local position stays the stored truth (so plain Transform code and tweens
// keep working); anchoredPosition is read from it against the parent's rectangle.
// When this rectangle changes, its children keep their anchored positions.
// Installed with go->ReplaceTransform<RectTransform>().
class RectTransform : public Transform {
public:
    ENGINE_TYPE_NAME("RectTransform")
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void set_anchorMin(Vector2 v);
    void set_anchorMax(Vector2 v);
    // Sets both anchors to one point.
    void SetAnchors(Vector2 min, Vector2 max);
    // Changes the pivot keeping anchoredPosition: the rectangle moves around the pivot point.
    void set_pivot(Vector2 v);
    void set_sizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void set_anchoredPosition3D(Vector3 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The rectangle of the parent (zero at the origin when the parent is no RectTransform).
    Rect ParentRect() const;
    RectTransform* parentRect() const;

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The axis-aligned screen-space bounds of the world corners (overlay canvases).
    Rect WorldRect() const;

    // Sets the size along one axis keeping the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

private:
    struct Placed {
        RectTransform* rt;
        Vector2 anchored;
    };
    // Runs a change of anchors, pivot or size keeping the anchored positions of
    // this rectangle and of every descendant whose placement depends on it.
    template <class F>
    void ChangeLayout(F&& change);
    static void CollectDependents(const RectTransform* node, std::vector<Placed>& out);
    // Where anchoredPosition is measured from, in the parent's local space.
    Vector2 AnchorReference() const;
    void PlaceAt(Vector2 anchored);
    bool Stretches() const { return _anchorMin.x != _anchorMax.x || _anchorMin.y != _anchorMax.y; }

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
