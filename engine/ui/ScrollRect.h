#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"

namespace engine {

class RectTransform;

// Scrolls a content rectangle inside a viewport by dragging. After release the
// content keeps moving with the drag's velocity, slowing by decelerationRate per
// second (inertia). Beyond the content's edges it stretches back with a spring
// (Elastic), stops at the edge (Clamped) or goes anywhere (Unrestricted).
// Runs in real time, so menus scroll while the game is paused.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ENGINE_TYPE_NAME("ScrollRect")
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the spring takes to settle back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    WiredEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return _velocity; }
    void set_velocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = Vector2(0); }
    bool isDragging() const { return _dragging; }

    // 0 at the left/bottom end of the content, 1 at the right/top end.
    Vector2 normalizedPosition();
    void set_normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    RectTransform* viewRect() const;
    // The content's and the viewport's bounds, in the viewport's space.
    Rect contentBounds() { UpdateBounds(); return _contentBounds; }
    Rect viewBounds() { UpdateBounds(); return _viewBounds; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedPosition(float v, int axis);
    bool LocalCursor(const PointerEventData& e, Vector2& out) const;
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 _velocity{0, 0};
    bool _dragging = false;
    int _dragPointer = -1;
    Vector2 _pointerStartLocalCursor{0, 0};
    Vector2 _contentStartPosition{0, 0};
    Rect _contentBounds, _viewBounds;
    Rect _prevContentBounds, _prevViewBounds;
    Vector2 _prevPosition{0, 0};
    bool _hasPrev = false;
};

}  // namespace engine
