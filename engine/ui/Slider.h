#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the
// slider. The fill rectangle stretches from the start to the value, the handle
// sits at the value (both are anchored inside their parents). onValueChanged
// carries each new value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    ENGINE_TYPE_NAME("Slider")
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    WiredEvent<float> onValueChanged;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void set_minValue(float v);
    void set_maxValue(float v);
    bool wholeNumbers() const { return _wholeNumbers; }
    void set_wholeNumbers(bool v);

    float value() const { return _value; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const { return (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1; }
    bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    RectTransform* ClickRect() const;

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Vector2 _handleOffset{0, 0};
    int _dragPointer = -1;
};

}  // namespace engine
