#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class RectTransform;

// An on-screen stick: the finger's offset from the background's centre, over
// the background's radius, gives two axes in -1..1 (the length never exceeds 1).
// Inside the dead zone both axes are 0. The handle follows within handleRange
// radii. The first finger down owns the stick until it lifts.
class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
public:
    ENGINE_TYPE_NAME("Joystick")
    enum class AxisOptions { Both, Horizontal, Vertical };

    Ref<RectTransform> background;  // none: this object's rectangle
    Ref<RectTransform> handle;
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;

    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }
    Vector2 Direction() const { return _input; }
    bool isHeld() const { return _pointer >= 0; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDisable() override;

private:
    RectTransform* Background() const;
    void Follow(const PointerEventData& e);
    void Release();

    Vector2 _input{0, 0};
    int _pointer = -1;
};

}  // namespace engine
