/*
 * Derives a rectangle's size and placement on demand from its anchors, pivot, sizeDelta and stored
 * local position. Changes of anchors, pivot or size go through ChangeLayout, which records
 * anchored positions first and restores them with PlaceAt. Offsets, insets and single-axis sizes
 * are built on those same setters. Reading rect() climbs the chain of RectTransform parents, since
 * each size depends on the one above.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // Anchors at 0 and 1 in a 400-wide parent with sizeDelta -20 give 380; pivot x 0.5 then puts
    // the left edge at -190.
    Vector2 size = (_anchorMax - _anchorMin) * pr.size() + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 aMin = pr.min() + _anchorMin * pr.size();
    Vector2 aMax = pr.min() + _anchorMax * pr.size();
    // Interpolates by the pivot on each axis: in a parent spanning -200 to 200, anchors 0 and 1
    // with pivot 0.25 give -100.
    return aMin + (aMax - aMin) * _pivot;
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    return Vector2(lp.x, lp.y) - AnchorReference();
}

void RectTransform::PlaceAt(Vector2 anchored) {
    Vector2 xy = AnchorReference() + anchored;
    Vector3 lp = localPosition();
    // Leaves the transform untouched when the placement already matches.
    if (lp.x == xy.x && lp.y == xy.y) return;
    set_localPosition(Vector3(xy, lp.z));
}

void RectTransform::set_anchoredPosition(Vector2 v) { PlaceAt(v); }

Vector3 RectTransform::anchoredPosition3D() const { return Vector3(anchoredPosition(), localPosition().z); }

void RectTransform::set_anchoredPosition3D(Vector3 v) {
    Vector2 xy = AnchorReference() + Vector2(v.x, v.y);
    set_localPosition(Vector3(xy, v.z));
}

void RectTransform::CollectDependents(const RectTransform* node, std::vector<Placed>& out) {
    GameObject* go = node->gameObject();
    if (!go) return;
    for (auto& child : go->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (!rt) continue;
        // Has to be read before the layout changes, because anchoredPosition is worked out against
        // the parent's current rectangle.
        out.push_back({rt, rt->anchoredPosition()});
        // A child of fixed size keeps its own rectangle, so its children stay put.
        if (rt->Stretches()) CollectDependents(rt, out);
    }
}

// Only local positions are stored, so a new layout would silently alter the anchored ones. When a
// centred parent grows from 100 to 200 wide, a child anchored to its right edge at -10 must move
// from local x 40 to 90.
template <class F>
void RectTransform::ChangeLayout(F&& change) {
    Vector2 own = anchoredPosition();
    std::vector<Placed> dependents;
    CollectDependents(this, dependents);
    change();
    PlaceAt(own);
    for (auto& d : dependents) d.rt->PlaceAt(d.anchored);
    Touch();
}

void RectTransform::set_anchorMin(Vector2 v) {
    if (v == _anchorMin) return;
    ChangeLayout([&] { _anchorMin = v; });
}

void RectTransform::set_anchorMax(Vector2 v) {
    if (v == _anchorMax) return;
    ChangeLayout([&] { _anchorMax = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    ChangeLayout([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::set_pivot(Vector2 v) {
    if (v == _pivot) return;
    ChangeLayout([&] { _pivot = v; });
}

void RectTransform::set_sizeDelta(Vector2 v) {
    if (v == _sizeDelta) return;
    ChangeLayout([&] { _sizeDelta = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot); }

void RectTransform::set_offsetMin(Vector2 v) {
    // Moves the lower-left corner and leaves the upper-right one in place. An offset of 10 with
    // pivot 0.5 takes 10 off the size and moves the pivot point by 5.
    Vector2 offset = v - offsetMin();
    Vector2 ap = anchoredPosition();
    set_sizeDelta(_sizeDelta - offset);
    set_anchoredPosition(ap + offset * (Vector2(1.0f) - _pivot));
}

void RectTransform::set_offsetMax(Vector2 v) {
    // Mirrors set_offsetMin: the size grows by the offset and the pivot point moves by its share,
    // so the lower-left corner stays.
    Vector2 offset = v - offsetMax();
    Vector2 ap = anchoredPosition();
    set_sizeDelta(_sizeDelta + offset);
    set_anchoredPosition(ap + offset * _pivot);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    for (auto& p : c) p = Vector3(m * Vector4(p, 1.0f));
    return c;
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    // Starts with inverted extremes, so the first corner replaces all four.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sd = _sizeDelta;
    Rect pr = ParentRect();
    float parentSize = i == 0 ? pr.width : pr.height;
    // Solves the size formula for sizeDelta: 300 wanted in a 400-wide parent with anchors 0.25
    // apart gives 200.
    sd[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 aMin = _anchorMin, aMax = _anchorMax;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    // Both anchors go to the chosen edge, so sizeDelta on this axis becomes the plain size; the
    // other axis keeps its anchors.
    SetAnchors(aMin, aMax);
    Vector2 sd = _sizeDelta;
    sd[axis] = size;
    set_sizeDelta(sd);
    Vector2 ap = anchoredPosition();
    // The anchored position locates the pivot, not the edge. Inset 10, size 50 and pivot 0.5 give
    // 35 from the left or bottom and -35 from the right or top.
    ap[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    set_anchoredPosition(ap);
}

}  // namespace engine
